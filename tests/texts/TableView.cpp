/*
 * Turns positions in a table into places in its sheet for the messages of the text checks, and
 * finds a column by name.
 */
#include "TableView.h"

namespace {

std::string SheetLine(const TableView& table, std::size_t row) {
    return "assets/texts/" + table.name + ".tsv:" + std::to_string(row + 2);
}

}  // namespace

std::string TableView::Where(std::size_t row, std::size_t column) const {
    // A column past the headers is shown by its number instead of reading beyond the list.
    return SheetLine(*this, row) + " _" + (column < columns.size() ? columns[column] : std::to_string(column));
}

std::string TableView::WhereKey(std::size_t row) const { return SheetLine(*this, row) + " key"; }

std::optional<std::size_t> TableView::Column(std::string_view column) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == column) return i;
    }
    return std::nullopt;
}
