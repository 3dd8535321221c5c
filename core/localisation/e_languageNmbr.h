#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The position of a language's column in the thirteen-language text tables (_EN first, _MY
// last). Catalan reads the Malay column; Faroese and Chinese share the simplified one.
enum class e_languageNmbr : std::int32_t {
    English = 0,
    Spanish = 1,
    French = 2,
    Portuguese = 3,
    Russian = 4,
    ChineseSimplified = 5,
    ChineseTraditional = 6,
    Japanese = 7,
    German = 8,
    Italian = 9,
    Korean = 10,
    Thai = 11,
    Catalan = 12,
    Faroese = 5,
    Chinese = 5,
};

// The member of that name, aliases included; none for a name the enumeration lacks.
std::optional<e_languageNmbr> LanguageNumberNamed(std::string_view name);
