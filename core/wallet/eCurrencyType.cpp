/*
 * Maps currency names to numbers, which must match the enum's values.
 */
#include "core/wallet/eCurrencyType.h"

std::span<const engine::EnumName> EnumNames(eCurrencyType) {
    static constexpr engine::EnumName names[] = {{"coin", 0}, {"gem", 1}, {"fiat", 2}, {"free", 3}};
    return names;
}
