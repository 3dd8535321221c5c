#include "engine/store/PrefStore.h"

#include <memory>

#include "engine/store/MemoryPrefStore.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {

template <class T>
T PrefStore::ReadAs(std::string_view key, T fallback) const {
    std::optional<PrefValue> value = Read(key);
    if (!value || !std::holds_alternative<T>(*value)) return fallback;
    return std::get<T>(std::move(*value));
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const { return ReadAs(key, fallback); }

float PrefStore::GetFloat(std::string_view key, float fallback) const { return ReadAs(key, fallback); }

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    return ReadAs(key, std::string(fallback));
}

void PrefStore::DeleteAll() {
    EraseAll();
    Wiped();
}

void PrefStore::BeginTransaction() {
    if (depth++ > 0) return;
    doomed = false;
    BeginWrites();
}

bool PrefStore::Commit() {
    if (depth == 0) {
        Log::Warning("Preference commit without a transaction was ignored.");
        return false;
    }
    if (--depth > 0) return !doomed;
    if (doomed) {
        RollbackWrites();
        Log::Error("Preference transaction rolled back: an inner transaction did not commit.");
        return false;
    }
    return CommitWrites();
}

void PrefStore::Rollback() {
    if (depth == 0) {
        Log::Warning("Preference rollback without a transaction was ignored.");
        return;
    }
    if (--depth > 0) {
        doomed = true;
        return;
    }
    RollbackWrites();
}

PrefStore& Prefs() {
    if (PrefStore* store = Services::Get<PrefStore>()) return *store;
    Log::Warning("No preference store installed; preferences are kept in memory only.");
    auto fallback = std::make_shared<MemoryPrefStore>();
    Services::Install<PrefStore>(fallback);
    return *fallback;
}

}  // namespace engine
