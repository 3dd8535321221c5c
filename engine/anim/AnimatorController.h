#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class ParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0;  // bools and triggers 0 or 1, ints whole
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

inline constexpr int kAnyState = -1;

// From a state (or any state) to another when every condition holds, and, with an exit time,
// once the source state has played that fraction of its clip. `duration` blends, in seconds.
struct AnimatorTransition {
    int from = kAnyState;
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // none: the state keys nothing
    float speed = 1;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // any-state ones are tried first, then in order
    int defaultState = 0;
};

// A state machine authored as data: parameters, clips and layers of states and transitions.
class AnimatorController {
public:
    // Nothing, with an error line naming `name`, when the text does not parse or is inconsistent.
    static std::shared_ptr<AnimatorController> Parse(std::string_view json, const std::string& name);

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view parameter) const;
    int FindState(int layer, std::string_view state) const;
};

}  // namespace engine
