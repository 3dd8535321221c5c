#pragma once

#include <span>

#include "engine/assets/FieldBinder.h"

// The groups of the menu above a pet.
enum class eCatMenus : int { Portal = 0, Interactable = 1, Mood = 2 };

inline std::span<const engine::EnumName> EnumNames(eCatMenus) {
    static constexpr engine::EnumName names[] = {{"Portal", 0}, {"Interactable", 1}, {"Mood", 2}};
    return names;
}
