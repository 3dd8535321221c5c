#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PropertyBindings.h"
#include "engine/scene/Component.h"
#include "engine/util/Event.h"

namespace engine {

// Plays an animator controller on its object and the objects below it: every frame, after the
// frame's delayed calls, it follows the transitions whose conditions hold, advances the states,
// writes the keyed properties and calls the events' hooks. Several animators may share a tree;
// each keys paths relative to its own object. Re-activation starts again from the default states
// and parameter values. A name that does not exist is an error line, and the call does nothing.
class Animator : public Component {
public:
    // Takes the controller and starts it over from its default states.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const AnimatorController* controller() const { return controllerAsset.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // Jumps to a state at a fraction of its clip, with no blend. Layer -1 takes the first layer
    // that has the state.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // Finds the keyed objects again and starts over from the default states and values.
    void Rebind();

    // Empty when there is no such layer (or, for the clip, when the state keys nothing).
    std::string_view CurrentStateName(int layer = 0) const;
    std::string_view CurrentClipName(int layer = 0) const;

    // Playback rate of every layer; 0 holds the pose.
    float speed = 1;

    void Fields(FieldBinder& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // One animation step of `seconds` of game time (the frame's animate stage calls it).
    void Advance(double seconds);

private:
    struct ClipBinding {
        std::vector<int> floatChannels;                              // per float track, -1 when not found
        std::vector<std::vector<std::function<void()>>> references;  // per reference track, per key
    };
    struct LayerRun {
        int state = 0;
        double time = 0;
        bool entered = true;  // events at the start time are still due
        int from = -1;        // the state blended out of
        double fromTime = 0;
        double blend = 0, blendDuration = 0;
        std::vector<int> appliedKeys;  // per reference track of the state's clip
    };

    const AnimatorState* CurrentState(int layer) const;
    int Parameter(std::string_view name, ParameterType type, const char* call) const;
    void SetValue(std::string_view name, ParameterType type, float value, const char* call);
    void Enter(LayerRun& run, int state, double time, double blend);
    const AnimatorTransition* FindTransition(const AnimatorLayer& layer, const LayerRun& run, double before) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void CollectEvents(int clip, double from, double to, bool inclusive);
    void Sample(const AnimatorLayer& layer, LayerRun& run);
    double ClipLength(int state, const AnimatorLayer& layer) const;
    double SampleTime(int clip, double time) const;

    std::shared_ptr<AnimatorController> controllerAsset;
    std::shared_ptr<const AnimatorController> machine;  // the one bound
    std::vector<float> values;                          // per parameter
    std::vector<LayerRun> runs;
    std::vector<FloatAccess> channels;
    std::vector<ClipBinding> clipBindings;  // per clip of the controller
    std::vector<float> scratch;
    std::vector<std::uint32_t> stamps;
    std::uint32_t generation = 0;
    std::vector<const AnimationEvent*> dueEvents;
    Connection stage;
};

}  // namespace engine
