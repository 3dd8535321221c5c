#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PrefStore.h"

namespace test {

// A store that keeps what a kill would leave: every write outside a transaction and every commit
// is a moment the process may die after. Commits can be made to fail.
class KillPointStore final : public engine::PrefStore {
public:
    using Table = std::map<std::string, engine::PrefValue, std::less<>>;
    std::vector<Table> durable;
    bool failCommits = false;

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values) keys.push_back(key);
        return keys;
    }

protected:
    std::optional<engine::PrefValue> Read(std::string_view key) const override {
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    void Write(std::string_view key, const engine::PrefValue& value) override {
        values.insert_or_assign(std::string(key), value);
        if (!InTransaction()) durable.push_back(values);
    }
    void Erase(std::string_view key) override {
        if (auto it = values.find(key); it != values.end()) values.erase(it);
        if (!InTransaction()) durable.push_back(values);
    }
    void EraseAll() override { values.clear(); }
    void BeginWrites(engine::Durability) override { before = values; }
    bool CommitWrites(engine::Durability) override {
        if (failCommits) {
            values = before;
            return false;
        }
        durable.push_back(values);
        return true;
    }
    void RollbackWrites() override { values = before; }

private:
    Table values;
    Table before;
};

}  // namespace test
