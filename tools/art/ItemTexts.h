#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

// The English descriptions of a room's items, from its text sheet ("Room_0.tsv"): entry n is the
// row "Item_n". Rows the sheet lacks stay empty; an unreadable sheet gives none at all.
std::vector<std::string> ItemDescriptions(const std::filesystem::path& sheet, int items);

}  // namespace art
