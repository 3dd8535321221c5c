#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "texts/ISheetRow.h"

// One column of a generated row class: its header without the underscore and the member that
// holds its cells. A column is text, or a whole number (the tuning tables' _Value).
template <class Row>
struct SheetColumn {
    std::string_view name;
    std::string_view Row::*text = nullptr;
    std::int32_t Row::*number = nullptr;
};

// What every generated row class offers besides its fields: its cells by position, by column name
// and as one text. Row lists its columns in sheet order in a static array `columns`.
template <class Row>
class SheetRow : public ISheetRow {
public:
    int Length() const { return static_cast<int>(Row::columns.size()); }

    // The cell at a column position; the empty string for any position outside the columns.
    std::string GetStringDataByIndex(int index) const {
        if (index < 0 || index >= Length()) return {};
        return Cell(Row::columns[static_cast<std::size_t>(index)]);
    }

    std::string operator[](int i) const { return GetStringDataByIndex(i); }

    // The cell of a column named like its header without the underscore ("EN"); the empty string
    // for any other name. Case matters.
    std::string GetStringData(std::string_view in_colID) const override {
        for (const auto& column : Row::columns) {
            if (column.name == in_colID) return Cell(column);
        }
        return {};
    }

    // "{EN : text} {SP : texto} ...", every column, empty ones too.
    std::string ToString() const {
        std::string text;
        for (const auto& column : Row::columns) {
            text += '{';
            text += column.name;
            text += " : ";
            text += Cell(column);
            text += "} ";
        }
        return text;
    }

protected:
    ~SheetRow() = default;

private:
    std::string Cell(const SheetColumn<Row>& column) const {
        const Row& row = static_cast<const Row&>(*this);
        if (column.number) return std::to_string(row.*column.number);
        return std::string(row.*column.text);
    }
};
