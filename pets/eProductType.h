#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/FieldBinder.h"

// What a counter label counts towards: nothing in particular, or the next pet of the pet box.
enum class eProductType : std::int32_t { none = 0, cat = 1 };

inline std::span<const engine::EnumName> EnumNames(eProductType) {
    static constexpr engine::EnumName names[] = {{"none", 0}, {"cat", 1}};
    return names;
}
