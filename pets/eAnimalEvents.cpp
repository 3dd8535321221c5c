#include "pets/eAnimalEvents.h"

std::span<const engine::EnumName> EnumNames(eAnimalEvents) {
    static constexpr engine::EnumName names[] = {{"RozIza", 0}};
    return names;
}

std::string_view AnimalEventName(eAnimalEvents type) {
    for (const engine::EnumName& name : EnumNames(type)) {
        if (name.value == static_cast<int>(type)) return name.name;
    }
    return "RozIza";
}
