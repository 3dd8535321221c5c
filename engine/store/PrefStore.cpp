/*
 * Holds what the stores share: typed reads with a default, nested transactions and the fallback
 * store. Typed reads go through ReadAs to the backend's Read. Nested transactions are counted in
 * depth, so the backend sees one BeginWrites and then one CommitWrites or RollbackWrites.
 */
#include "engine/store/PrefStore.h"

#include <iterator>
#include <memory>

#include "engine/store/MemoryPrefStore.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {

namespace {

// Indexed by PrefValue's index(), so the order must follow the variant's types; the assertion
// checks only the count.
constexpr const char* KindNames[] = {"a whole number", "a number", "a text"};
static_assert(std::size(KindNames) == std::variant_size_v<PrefValue>);

}  // namespace

template <class T>
T PrefStore::ReadAs(std::string_view key, T fallback) const {
    std::optional<PrefValue> value = Read(key);
    if (!value) return fallback;
    if (std::holds_alternative<T>(*value)) return std::get<T>(std::move(*value));
    // Wrapped in a PrefValue, the fallback gives the index of T: a float gives 1, "a number".
    const std::size_t wanted = PrefValue(fallback).index();
    WarnOnce(key, "Preference \"" + std::string(key) + "\" holds " + KindNames[value->index()] + ", not " +
                      KindNames[wanted] + "; it reads as the default.");
    return fallback;
}

void PrefStore::WarnOnce(std::string_view key, std::string_view text) const {
    if (warnedKeys.insert(std::string(key)).second) Log::Warning(text);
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

void PrefStore::BeginTransaction(Durability asked) {
    // An inner call can only raise the level. The outermost one sets it afresh below, so nothing
    // carries over from the transaction before.
    if (asked == Durability::PowerSafe) durability = asked;
    if (depth++ > 0) return;
    doomed = false;
    durability = asked;
    BeginWrites(asked);
}

bool PrefStore::Commit() {
    if (depth == 0) {
        Log::Warning("Preference commit without a transaction was ignored.");
        return false;
    }
    // An inner commit writes nothing itself. Begin, Begin, Rollback, Commit: the rollback takes
    // depth from 2 to 1 and dooms the whole, the commit reaches 0 and rolls back.
    if (--depth > 0) return !doomed;
    if (doomed) {
        RollbackWrites();
        Log::Error("Preference transaction rolled back: an inner transaction did not commit.");
        return false;
    }
    return CommitWrites(durability);
}

void PrefStore::Rollback() {
    if (depth == 0) {
        Log::Warning("Preference rollback without a transaction was ignored.");
        return;
    }
    if (--depth > 0) {
        // The inner writes stay visible to reads until the outermost transaction ends.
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
