/*
 * Turns the system locale into the game's own language value: the language code is lowercased and
 * searched for in a fixed table, and only Chinese goes on to look at the country, uppercased to
 * suit ChineseOf.
 */
#include "core/localisation/SystemLanguage.h"

#include <array>
#include <string>
#include <utility>

#include "engine/platform/DeviceQueries.h"
#include "engine/util/Utf8.h"

namespace {

using enum DeviceLanguage;

// Keys must be lower case, or the search never meets them. Several codes may share a language:
// "iw" and "in" are the older codes of "he" and "id", and "nb" and "nn" are the two written forms
// of Norwegian.
constexpr std::array<std::pair<std::string_view, DeviceLanguage>, 47> kIsoLanguages{{
    {"af", Afrikaans}, {"ar", Arabic},     {"eu", Basque},     {"be", Belarusian}, {"bg", Bulgarian},
    {"ca", Catalan},   {"cs", Czech},      {"da", Danish},     {"nl", Dutch},      {"en", English},
    {"et", Estonian},  {"fo", Faroese},    {"fi", Finnish},    {"fr", French},     {"de", German},
    {"el", Greek},     {"he", Hebrew},     {"iw", Hebrew},     {"hu", Hungarian},  {"is", Icelandic},
    {"id", Indonesian}, {"in", Indonesian}, {"it", Italian},   {"ja", Japanese},   {"ko", Korean},
    {"lv", Latvian},   {"lt", Lithuanian}, {"no", Norwegian},  {"nb", Norwegian},  {"nn", Norwegian},
    {"pl", Polish},    {"pt", Portuguese}, {"ro", Romanian},   {"ru", Russian},    {"sh", SerboCroatian},
    {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak}, {"sl", Slovenian},
    {"es", Spanish},   {"sv", Swedish},    {"th", Thai},       {"tr", Turkish},    {"uk", Ukrainian},
    {"vi", Vietnamese}, {"zh", Chinese},
}};

DeviceLanguage ChineseOf(std::string_view country) {
    if (country == "TW" || country == "HK" || country == "MO") return ChineseTraditional;
    if (country == "CN" || country == "SG") return ChineseSimplified;
    // Any other country, or none, keeps plain Chinese: "zh" with "tw" gives ChineseTraditional,
    // "zh" with "US" gives Chinese.
    return Chinese;
}

}  // namespace

DeviceLanguage SystemLanguage::Current() {
    const engine::SystemLocale locale = engine::DeviceQueries::SystemLanguage();
    const std::string language = engine::ToLowerInvariant(locale.language);
    for (const auto& [iso, named] : kIsoLanguages) {
        if (iso != language) continue;
        return named == Chinese ? ChineseOf(engine::ToUpperInvariant(locale.country)) : named;
    }
    return Unknown;
}
