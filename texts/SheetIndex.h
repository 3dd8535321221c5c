#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The row keys of a generated table and how a key or an id finds its row. A failed lookup logs an
// error line and finds nothing; it never reaches the caller as a failure.
class SheetIndex {
public:
    // The row keys in sheet order; they are also the names of the table's rowIds members.
    std::span<const std::string_view> rowNames;

protected:
    explicit SheetIndex(std::span<const std::string_view> keys) : rowNames(keys) {}
    ~SheetIndex() = default;

    // The position of the row a key names: a row key exactly (case matters, white space around
    // it does not) or the position written in decimal.
    std::optional<std::size_t> FindKey(std::string_view key) const;

    // Whether an id is the position of a row.
    bool HasId(std::int32_t id) const;
};
