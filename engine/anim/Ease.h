#pragma once

#include <span>

#include "engine/assets/FieldBinder.h"

namespace engine {

// The easing shapes a tween can take, by the names level data uses ("OutQuad", "InOutSine"...).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// Maps 0..1 to the eased progress (0 at 0 and 1 at 1; back and elastic overshoot between).
float ApplyEase(Ease ease, float t);
std::span<const EnumName> EnumNames(Ease);

}  // namespace engine
