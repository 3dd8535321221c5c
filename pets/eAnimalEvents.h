#pragma once

#include <span>
#include <string>

#include "engine/assets/FieldBinder.h"

// The kinds of visiting animal.
enum class eAnimalEvents { RozIza = 0 };

std::span<const engine::EnumName> EnumNames(eAnimalEvents);
// The member's name, as its template's path ends; a value outside the enum gives its number.
std::string AnimalEventName(eAnimalEvents type);
