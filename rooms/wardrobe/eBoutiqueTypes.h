#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/assets/FieldBinder.h"

// The four kinds of wearable a pet can put on.
enum class eBoutiqueTypes : std::int32_t { Horn = 0, Eyes = 1, Wings = 2, Shirt = 3 };

inline constexpr eBoutiqueTypes kBoutiqueTypes[] = {eBoutiqueTypes::Horn, eBoutiqueTypes::Eyes, eBoutiqueTypes::Wings,
                                                    eBoutiqueTypes::Shirt};

std::span<const engine::EnumName> EnumNames(eBoutiqueTypes);
// "Horn", "Eyes", "Wings", "Shirt"; empty for a value that names no kind.
std::string_view BoutiqueTypeName(eBoutiqueTypes type);
bool IsBoutiqueType(int value);
