#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "texts/ISheetDB.h"
#include "texts/SheetIndex.h"

// What every generated table offers besides its rowIds enumeration: its rows in sheet order and
// their lookup by key. A table is built once, at its first Instance call, and never changes.
template <class Row>
class SheetTable : public SheetIndex, public ISheetDB {
public:
    std::vector<Row> Rows;

    SheetTable(const SheetTable&) = delete;
    SheetTable& operator=(const SheetTable&) = delete;

    // The row a key names, or none after an error line.
    const Row* GetRow(std::string_view in_RowString) const {
        const auto id = FindKey(in_RowString);
        return id ? &Rows[*id] : nullptr;
    }

    const ISheetRow* GetGenRow(std::string_view in_rowString) const override { return GetRow(in_rowString); }

protected:
    explicit SheetTable(std::span<const std::string_view> keys) : SheetIndex(keys) { Rows.reserve(keys.size()); }
    ~SheetTable() = default;

    // The row at an id, or none after an error line.
    const Row* RowAt(std::int32_t id) const { return HasId(id) ? &Rows[static_cast<std::size_t>(id)] : nullptr; }
};
