/*
 * Keeps preferences in an ordered map. Writes go straight to the live map, so reads inside a
 * transaction see them. Beginning a transaction copies the whole map: a rollback moves the copy
 * back, a commit drops it.
 */
#include "engine/store/MemoryPrefStore.h"

namespace engine {

std::vector<std::string> MemoryPrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

std::optional<PrefValue> MemoryPrefStore::Read(std::string_view key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefStore::Write(std::string_view key, const PrefValue& value) {
    auto it = values.find(key);
    if (it == values.end()) {
        // Only a new key needs a string built; the map's comparator lets find take the view as it
        // is.
        values.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

void MemoryPrefStore::Erase(std::string_view key) {
    auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

void MemoryPrefStore::EraseAll() { values.clear(); }

void MemoryPrefStore::BeginWrites(Durability /*durability*/) { beforeTransaction = values; }

bool MemoryPrefStore::CommitWrites(Durability /*durability*/) {
    beforeTransaction.reset();
    return true;
}

void MemoryPrefStore::RollbackWrites() {
    if (beforeTransaction) values = std::move(*beforeTransaction);
    beforeTransaction.reset();
}

}  // namespace engine
