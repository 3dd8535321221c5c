/*
 * Names the wearable kinds and checks raw values; a kind's value is also its index in the name
 * table, so both must agree.
 */
#include "rooms/wardrobe/eBoutiqueTypes.h"

std::span<const engine::EnumName> EnumNames(eBoutiqueTypes) {
    static constexpr engine::EnumName names[] = {{"Horn", 0}, {"Eyes", 1}, {"Wings", 2}, {"Shirt", 3}};
    return names;
}

bool IsBoutiqueType(int value) { return value >= 0 && value <= 3; }

std::string_view BoutiqueTypeName(eBoutiqueTypes type) {
    const int value = static_cast<int>(type);
    return IsBoutiqueType(value) ? EnumNames(type)[value].name : "";
}
