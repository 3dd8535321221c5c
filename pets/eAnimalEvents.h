#pragma once

#include <span>
#include <string_view>

#include "engine/assets/FieldBinder.h"

// The kinds of visiting animal.
enum class eAnimalEvents { RozIza = 0 };

std::span<const engine::EnumName> EnumNames(eAnimalEvents);
// The member's name, as its template's path ends.
std::string_view AnimalEventName(eAnimalEvents type);
