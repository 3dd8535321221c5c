/*
 * Turns a JSON resource into a typed record: the "type" member picks a registry entry, which makes
 * the object whose Fields then pull their values from a DataReader. An unreadable file or an
 * unknown type gives null, while a bad field only warns and keeps its default.
 */
#include "engine/assets/DataAsset.h"

#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/DataReader.h"
#include "engine/util/Log.h"

namespace engine {

std::shared_ptr<DataAsset> DataAsset::Load(const ResourceFile& file) {
    auto root = DataNode::Read(file);
    if (!root) return nullptr;
    const std::string where = file.file.string();
    const DataNode* type = root->Find("type");
    if (!type || !type->IsString()) {
        Log::Error(where + ": a data asset names its type in \"type\"");
        return nullptr;
    }
    const DataAssetRegistry::Entry* entry = DataAssetRegistry::Find(type->text);
    if (!entry) {
        Log::Error(where + ": unknown data asset type \"" + type->text + "\"");
        return nullptr;
    }
    std::shared_ptr<DataAsset> asset = entry->make();
    asset->assetName = std::string(file.name());
    DataReader reader(*root, ReadScope{where, {}, nullptr, true}, type->text);
    asset->Fields(reader);
    // "type" was looked up on the node directly, not taken through the reader, so it would
    // otherwise be reported as unknown.
    reader.ReportUnread({"type"});
    return asset;
}

}  // namespace engine
