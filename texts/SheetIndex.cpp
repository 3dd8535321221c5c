/*
 * Resolves a row key or a numeric id to a position in rowNames, which both lookups share. FindKey
 * tries the names first and then reads the text as a number, while HasId only checks the range. A
 * caller must test the answer before indexing its rows.
 */
#include "texts/SheetIndex.h"

#include <charconv>
#include <string>

#include "engine/util/Log.h"
#include "texts/SheetCell.h"

std::optional<std::size_t> SheetIndex::FindKey(std::string_view key) const {
    const std::string_view name = SheetCell::Trim(key);
    // Names win over numbers, and the first of two equal names wins.
    for (std::size_t i = 0; i < rowNames.size(); ++i) {
        if (rowNames[i] == name) return i;
    }
    // A number stands for the row at that position, as a name parse of an enumeration does.
    if (!name.empty() && (name.front() == '+' || name.front() == '-' || (name.front() >= '0' && name.front() <= '9'))) {
        // from_chars refuses a leading "+", so it is cut off here; "+3" and "3" find the same row.
        const std::string_view digits = name.front() == '+' ? name.substr(1) : name;
        std::int32_t id = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (error == std::errc() && end == digits.data() + digits.size() && id >= 0 &&
            static_cast<std::size_t>(id) < rowNames.size()) {
            return static_cast<std::size_t>(id);
        }
    }
    engine::Log::Error(std::string(key) + " is not a member of the rowIds enumeration.");
    return std::nullopt;
}

bool SheetIndex::HasId(std::int32_t id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < rowNames.size()) return true;
    engine::Log::Error(std::to_string(id) + " not found: the rows run from 0 to " +
                       std::to_string(static_cast<long long>(rowNames.size()) - 1));
    return false;
}
