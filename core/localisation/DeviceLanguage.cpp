/*
 * Converts between language numbers and the enum, and gives each language its name. Both functions
 * take their range from the one name table.
 */
#include "core/localisation/DeviceLanguage.h"

#include <array>

namespace {

// An entry's position is its language's number: "Afrikaans" is 0, "English" 10 and "Unknown" 42.
// Inserting or reordering names would shift every later number.
constexpr std::array<std::string_view, 43> kNames{
    "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian", "Catalan",   "Chinese",
    "Czech",     "Danish",     "Dutch",      "English",    "Estonian",  "Faroese",   "Finnish",
    "French",    "German",     "Greek",      "Hebrew",     "Hungarian", "Icelandic", "Indonesian",
    "Italian",   "Japanese",   "Korean",     "Latvian",    "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak", "Slovenian", "Spanish",
    "Swedish",   "Thai",       "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown",
};

}  // namespace

std::string_view DeviceLanguageName(DeviceLanguage language) {
    const auto number = static_cast<std::size_t>(language);
    // A value outside the table gives an empty name.
    return number < kNames.size() ? kNames[number] : std::string_view{};
}

std::optional<DeviceLanguage> DeviceLanguageOf(std::int32_t number) {
    // 42 is accepted as "Unknown", while 43 and -1 give no language.
    if (number < 0 || static_cast<std::size_t>(number) >= kNames.size()) return std::nullopt;
    return static_cast<DeviceLanguage>(number);
}
