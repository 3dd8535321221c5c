/*
 * Finds a language number by its name with a linear search through a fixed table; the match is
 * exact, so "english" finds nothing.
 */
#include "core/localisation/e_languageNmbr.h"

#include <array>
#include <utility>

std::optional<e_languageNmbr> LanguageNumberNamed(std::string_view name) {
    using enum e_languageNmbr;
    // A new enumerator needs a row here too. "Faroese", "Chinese" and "ChineseSimplified" all give
    // 5, so a number cannot be turned back into one name.
    static constexpr std::array<std::pair<std::string_view, e_languageNmbr>, 15> members{{
        {"English", English},
        {"Spanish", Spanish},
        {"French", French},
        {"Portuguese", Portuguese},
        {"Russian", Russian},
        {"ChineseSimplified", ChineseSimplified},
        {"ChineseTraditional", ChineseTraditional},
        {"Japanese", Japanese},
        {"German", German},
        {"Italian", Italian},
        {"Korean", Korean},
        {"Thai", Thai},
        {"Catalan", Catalan},
        {"Faroese", Faroese},
        {"Chinese", Chinese},
    }};
    for (const auto& [memberName, value] : members) {
        if (memberName == name) return value;
    }
    return std::nullopt;
}
