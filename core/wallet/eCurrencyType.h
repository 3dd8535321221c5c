#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/FieldBinder.h"

// What a price or a product is paid in.
enum class eCurrencyType : std::int32_t { coin = 0, gem = 1, fiat = 2, free = 3 };

std::span<const engine::EnumName> EnumNames(eCurrencyType);
