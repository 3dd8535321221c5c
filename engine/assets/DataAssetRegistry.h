#pragma once

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

// The data asset types that files name in "type":
//   DataAssetRegistry::Register<RoomData>("RoomData");
// after which Resources::Load<RoomData>(path) finds them. Registration is explicit, at start-up
// and in a test's set-up, for the reason given in ComponentRegistry.h.
class DataAssetRegistry {
public:
    using Entry = TypeRegistry<DataAsset>::Entry;

    template <class T>
    static void Register(std::string name) {
        TypeRegistry<DataAsset>::Register<T>(std::move(name));
        Resources::RegisterSubtype<T, DataAsset>();
    }
    static const Entry* Find(std::string_view name) { return TypeRegistry<DataAsset>::Find(name); }
};

}  // namespace engine
