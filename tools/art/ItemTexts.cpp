/*
 * Reads a tab-separated sheet into a list of English descriptions, one slot per item number. The
 * header tells which column to take, and later rows named "Item_" plus a number fill their slots.
 * Slots without a row stay empty, as do all when the file cannot be read.
 */
#include "tools/art/ItemTexts.h"

#include <charconv>
#include <fstream>
#include <string_view>

namespace art {
namespace {

std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    for (std::size_t from = 0;;) {
        const std::size_t tab = line.find('\t', from);
        // An empty line still gives one empty cell, so cells[0] exists below.
        cells.push_back(line.substr(from, tab - from));
        if (tab == std::string_view::npos) return cells;
        from = tab + 1;
    }
}

}  // namespace

std::vector<std::string> ItemDescriptions(const std::filesystem::path& sheet, int items) {
    std::vector<std::string> descriptions(static_cast<std::size_t>(items));
    std::ifstream in(sheet);
    std::string line;
    if (!std::getline(in, line)) return descriptions;
    const std::vector<std::string_view> header = Cells(line);
    // Only the position is kept, because the header's views point into line, which the next
    // getline overwrites.
    std::size_t english = 0;
    while (english < header.size() && header[english] != "_EN") ++english;
    constexpr std::string_view kPrefix = "Item_";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string_view> cells = Cells(line);
        if (english >= cells.size() || !cells[0].starts_with(kPrefix)) continue;
        int item = -1;
        const std::string_view number = cells[0].substr(kPrefix.size());
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), item);
        if (error == std::errc{} && end == number.data() + number.size() && item >= 0 && item < items) {
            // Copied for the same reason; a repeated item keeps its last row.
            descriptions[static_cast<std::size_t>(item)] = cells[english];
        }
    }
    return descriptions;
}

}  // namespace art
