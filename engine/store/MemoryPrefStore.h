#pragma once

#include <map>
#include <optional>

#include "engine/store/PrefStore.h"

namespace engine {

// Preferences kept in memory, for tests and for runs without a user folder. Same semantics as the
// file store, transactions included; nothing survives the object.
class MemoryPrefStore final : public PrefStore {
public:
    std::vector<std::string> Keys() const override;

protected:
    std::optional<PrefValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const PrefValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    void BeginWrites(Durability durability) override;
    bool CommitWrites(Durability durability) override;
    void RollbackWrites() override;

private:
    using Table = std::map<std::string, PrefValue, std::less<>>;
    Table values;
    std::optional<Table> beforeTransaction;
};

}  // namespace engine
