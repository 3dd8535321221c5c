#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/util/Event.h"

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// The game's key/value preferences. Keys are exact and case-sensitive; ints are int32, floats come
// back bit for bit, strings byte for byte. A get of a missing key, or of a key stored with another
// type, answers the default. Outside a transaction every write is durable when it returns.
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

    bool HasKey(std::string_view key) const { return Read(key).has_value(); }
    void DeleteKey(std::string_view key) { Erase(key); }
    // Clears every key of this store, then raises Wiped.
    void DeleteAll();
    // Every key, in byte order.
    virtual std::vector<std::string> Keys() const = 0;

    void BeginTransaction();
    // True when the writes stand: false when an inner transaction rolled back or the commit failed.
    bool Commit();
    void Rollback();
    bool InTransaction() const { return depth > 0; }

    // Services that cache stored values reset on it, so a wiped store is never written back.
    Event<> Wiped;

protected:
    virtual std::optional<PrefValue> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, const PrefValue& value) = 0;
    virtual void Erase(std::string_view key) = 0;
    virtual void EraseAll() = 0;
    virtual void BeginWrites() = 0;
    virtual bool CommitWrites() = 0;
    virtual void RollbackWrites() = 0;

private:
    template <class T>
    T ReadAs(std::string_view key, T fallback) const;

    int depth = 0;
    bool doomed = false;
};

// The installed store (Services::Get<PrefStore>()). With none installed, a store in memory is
// installed in its place and a warning logged: the run goes on, nothing is kept.
PrefStore& Prefs();

}  // namespace engine
