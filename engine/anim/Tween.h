#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/PropertyBindings.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

enum class TweenProperty { Position, Rotation, Scale, Color, Alpha };
enum class LoopType { Restart, Yoyo };

// As data names them: "position", "rotation", "scale", "color", "alpha"; "restart", "yoyo".
std::span<const EnumName> EnumNames(TweenProperty);
std::span<const EnumName> EnumNames(LoopType);

struct TweenSettings {
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 loops for ever
    LoopType loopType = LoopType::Restart;

    void Fields(FieldBinder& f) {
        f("duration", duration);
        f("delay", delay);
        f("ease", ease);
        f("loops", loops);
        f("loopType", loopType);
    }
};

// Moves a property of an object (local position, rotation, scale, colour or alpha) from the values
// it had when the tween was made to `end`, on game time, in the frame's animate stage. It dies
// with its object. `end` holds the property's values in order (x, y; degrees; r, g, b, a; alpha);
// the channels left out are not touched (a colour of three values leaves alpha alone).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    // Made and started at once. An object without the property gets a tween that does nothing,
    // with an error line.
    static std::shared_ptr<Tween> Start(SceneObject& target, TweenProperty property, const std::vector<float>& end,
                                        TweenSettings settings);
    // Made paused, start values taken now.
    static std::shared_ptr<Tween> Create(SceneObject& target, TweenProperty property, const std::vector<float>& end,
                                         TweenSettings settings);

    // New end values and timing; the start values stay.
    void Configure(const std::vector<float>& end, TweenSettings settings);
    // Back to the start values and playing from the beginning (the delay included).
    void Restart();
    void Play();
    void Pause();
    // Stops for good where it is; onComplete is not called.
    void Kill();
    bool playing() const { return isPlaying; }
    bool finished() const { return isFinished; }

    std::function<void()> onComplete;

    // Advances by `seconds`; false once it finished, was killed or lost its object.
    bool Step(double seconds);

private:
    struct Channel {
        FloatAccess access;
        float from = 0, to = 0;
    };
    void Apply(float progress);

    Ref<SceneObject> target;
    std::vector<Channel> channels;
    TweenSettings settings;
    double elapsed = 0;
    bool isPlaying = false;
    bool isFinished = false;
    bool killed = false;
};

}  // namespace engine
