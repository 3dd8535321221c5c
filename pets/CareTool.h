#pragma once

#include <functional>
#include <vector>

#include "core/sound/eSoundClips.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Math.h"

class Doggo;

namespace engine {
class SceneObject;
}  // namespace engine

// What the three care tools share. A tool's own object is the centre of its stroke zone, set over
// the pet; its pointer object (a hand, the food) follows the finger while it is held. At every
// fixed step a stroke lands when the finger is held within reach of the centre and the last stroke
// is old enough. Each tool says when its action is over and what a landed stroke does.
class CareTool : public engine::Component {
public:
    using EndCallback = std::function<void(Doggo&)>;

    // World units from the zone's centre within which a stroke lands.
    static constexpr float StrokeReach = 2.0f;
    // Seconds between two strokes that land.
    static constexpr float StrokeInterval = 0.8f;
    // Where the pointer object waits at the start, in its parent's units.
    static constexpr engine::Vec2 PointerStart{81.21f, 336.84f};

    // Holds the pet and starts the action; a running one stops without its end.
    void Start(Doggo& caller, EndCallback end);
    bool Running() const { return routine.running(); }

    // Earliest game time of the next stroke; kept from one action to the next.
    float nextStrokeTime = 0;

protected:
    virtual engine::SceneObject* PointerObject() const = 0;
    // Before the tool shows.
    virtual void Prepare() {}
    // At the action's first step.
    virtual void Begin() = 0;
    virtual bool Finished() const = 0;
    virtual void Stroke(Doggo& pet) = 0;
    // The finger is within reach, but too soon for another stroke.
    virtual void BetweenStrokes() {}

    engine::Vec2 ZoneCentre() const;
    // One clip of `clips`, when the last one is `gap` seconds old (`quietUntil` keeps the time).
    static void PlayStrokeSound(const std::vector<eSoundClips>& clips, float& quietUntil, float gap);
    // The room pet's happiness rises by a roll from `least` to `most`.
    static void AddHappyness(int least, int most);

private:
    engine::Sequence Routine(engine::Ref<Doggo> caller, EndCallback end);
    void End(Doggo& caller, const EndCallback& end);

    engine::SequenceHandle routine;
};
