#pragma once

#include <span>

#include "engine/assets/FieldBinder.h"

// What a trip or a reveal brings. Trips bring only an item or gold; the others name reveals.
enum class eTheftTypes : int { GenericItem = 0, Memento = 1, Gold = 2, Other = 3, Selfie = 4, Boutique = 5, NewDog = 6 };

inline std::span<const engine::EnumName> EnumNames(eTheftTypes) {
    static constexpr engine::EnumName names[] = {{"GenericItem", 0}, {"Memento", 1}, {"Gold", 2},   {"Other", 3},
                                                 {"Selfie", 4},      {"Boutique", 5}, {"NewDog", 6}};
    return names;
}
