/*
 * One name table serves both the field binder's enum lookup and the conversion to text, so the two
 * cannot disagree.
 */
#include "pets/eAnimalEvents.h"

std::span<const engine::EnumName> EnumNames(eAnimalEvents) {
    static constexpr engine::EnumName names[] = {{"RozIza", 0}};
    return names;
}

std::string AnimalEventName(eAnimalEvents type) {
    for (const engine::EnumName& name : EnumNames(type)) {
        if (name.value == static_cast<int>(type)) return std::string(name.name);
    }
    return std::to_string(static_cast<int>(type));
}
