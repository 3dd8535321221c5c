#pragma once

#include <span>

#include "engine/assets/FieldBinder.h"

// A care action, and for walking pets the need it answers.
enum class eCatInteraction : int { Normal = 0, Feed = 1, Pet = 2, Wash = 3 };

inline std::span<const engine::EnumName> EnumNames(eCatInteraction) {
    static constexpr engine::EnumName names[] = {{"Normal", 0}, {"Feed", 1}, {"Pet", 2}, {"Wash", 3}};
    return names;
}
