#pragma once

#include <memory>
#include <string>

#include "engine/assets/FieldBinder.h"

namespace engine {

struct ResourceFile;

// A record authored as a JSON file of the resources, { "type": "RoomData", ...fields }, loaded by
// path: Resources::Load<RoomData>("Rooms/Room_0/RoomData"). Its type must be registered with
// DataAssetRegistry; its fields are bound by name once, when it loads.
class DataAsset {
public:
    virtual ~DataAsset() = default;

    virtual void Fields(FieldBinder& /*fields*/) {}

    // The file's name without extension ("CatData_3").
    const std::string& name() const { return assetName; }

    // The loader Resources uses for data assets.
    static std::shared_ptr<DataAsset> Load(const ResourceFile& file);

private:
    std::string assetName;
};

}  // namespace engine
