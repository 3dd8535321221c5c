#pragma once

#include <functional>
#include <string_view>

// An int the game wrote, read back. Missing: `fallback`. Of another type, or a value `valid`
// refuses (it was edited by hand): a warning that names `owner` and the key, and `fallback`.
int StoredInt(std::string_view owner, std::string_view key, int fallback, const std::function<bool(int)>& valid);
