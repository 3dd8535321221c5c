#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A generated table seen as the sheet it came from, so that one check covers every table alike.
struct TableView {
    std::string name;  // the table, and its sheet's file name
    std::vector<std::string> keys;
    std::vector<std::string> columns;  // the headers without their underscore
    std::vector<std::vector<std::string>> cells;

    // Where a cell stands in its sheet: "assets/texts/Room_0.tsv:57 _FR" (the header is line 1).
    std::string Where(std::size_t row, std::size_t column) const;
    std::string WhereKey(std::size_t row) const;
    std::optional<std::size_t> Column(std::string_view column) const;
};

template <class Table>
TableView ViewOf(std::string name) {
    const Table& table = Table::Instance();
    TableView view{std::move(name), {}, {}, {}};
    for (const auto key : table.rowNames) view.keys.emplace_back(key);
    using Row = typename decltype(table.Rows)::value_type;
    for (const auto& column : Row::columns) view.columns.emplace_back(column.name);
    for (const auto& row : table.Rows) {
        auto& cells = view.cells.emplace_back();
        for (int i = 0; i < row.Length(); ++i) cells.push_back(row.GetStringDataByIndex(i));
    }
    return view;
}
