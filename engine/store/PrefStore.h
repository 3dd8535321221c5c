#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/util/Event.h"

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// How hard a commit holds: an ordinary one survives the program being killed; a power-safe one,
// for the writes that record progress, survives a power cut too.
enum class Durability { Ordinary, PowerSafe };

// The game's key/value preferences. Keys are exact and case-sensitive; ints are int32, floats come
// back bit for bit, strings byte for byte. A get of a missing key, or of a key stored with another
// type, answers the default, with a warning naming the key (once a key and run). Outside a
// transaction every write is durable when it returns.
//
// Transactions: writes between BeginTransaction and Commit stand or fall together. A transaction
// begun inside another joins it; a rollback of the inner one dooms the whole, so the outer Commit
// then rolls everything back and reports false. Prefer PrefTransaction over the bare calls.
class PrefStore {
public:
    virtual ~PrefStore() = default;
    PrefStore() = default;
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void SetInt(std::string_view key, std::int32_t value) { Write(key, value); }
    void SetFloat(std::string_view key, float value) { Write(key, value); }
    void SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    // The value in the type it was stored as; nothing for a missing key.
    std::optional<PrefValue> Value(std::string_view key) const { return Read(key); }
    bool HasKey(std::string_view key) const { return Read(key).has_value(); }
    void DeleteKey(std::string_view key) { Erase(key); }
    // Clears every key of this store, then raises Wiped.
    void DeleteAll();
    // Every key, in byte order.
    virtual std::vector<std::string> Keys() const = 0;

    // A power-safe transaction makes the whole of the outermost one power-safe.
    void BeginTransaction(Durability durability = Durability::Ordinary);
    // True when the writes stand: false when an inner transaction rolled back or the commit failed.
    bool Commit();
    void Rollback();
    bool InTransaction() const { return depth > 0; }

    // Refreshes the backup of a store kept in a file (after progress, at pause and at quit);
    // nothing for a store without one.
    virtual void RefreshBackup() {}
    // True when the store should keep the game in a file but cannot: nothing of this run is kept.
    // A store meant to live in memory answers false.
    virtual bool PlaysFromMemory() const { return false; }

    // Services that cache stored values reset on it, so a wiped store is never written back.
    Event<> Wiped;

protected:
    // A warning about a stored value, given once a key so a value read every frame does not flood the log.
    void WarnOnce(std::string_view key, std::string_view text) const;

    virtual std::optional<PrefValue> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, const PrefValue& value) = 0;
    virtual void Erase(std::string_view key) = 0;
    virtual void EraseAll() = 0;
    // The outermost transaction's durability as asked at its start; an inner power-safe one may
    // raise it by the commit.
    virtual void BeginWrites(Durability durability) = 0;
    virtual bool CommitWrites(Durability durability) = 0;
    virtual void RollbackWrites() = 0;

private:
    template <class T>
    T ReadAs(std::string_view key, T fallback) const;

    int depth = 0;
    bool doomed = false;
    Durability durability = Durability::Ordinary;
    mutable std::set<std::string, std::less<>> warnedKeys;
};

// The installed store (Services::Get<PrefStore>()). With none installed, a store in memory is
// installed in its place and a warning logged: the run goes on, nothing is kept.
PrefStore& Prefs();

}  // namespace engine
