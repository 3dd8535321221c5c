/*
 * Maps a device language to a constant record of its table columns, its font and whether its texts
 * get break opportunities. LanguageProfile::Of returns references to constants of this file, so a
 * caller may keep one for the whole run, and a language without a case still gets a usable record.
 * LanguageWizard indexes the text tables with these numbers, so a changed number shows another
 * language's text.
 */
#include "core/localisation/LanguageProfile.h"

namespace {

using enum e_languageNmbr;

constexpr FontChoice kMainFont{"MainFont", "Relay-Bold SDF", "EN"};
constexpr FontChoice kRussianFont{"Russian", "Bitter-Bold SDF", "RU"};
// Both Chinese fonts share folder and asset name and differ only in the library language, so they
// lead to the same material pack path.
constexpr FontChoice kSimplifiedFont{"Chinesse", "DroidSansFallback SDF", "CN_Simplified"};
constexpr FontChoice kTraditionalFont{"Chinesse", "DroidSansFallback SDF", "CN_Taiwan"};
constexpr FontChoice kJapaneseFont{"Japan", "Boku2-Bold SDF", "JPN"};
constexpr FontChoice kKoreanFont{"Korean", "Typo_DodamM SDF", "KOR"};
constexpr FontChoice kThaiFont{"Thai", "TH-Kodchasal-Regular SDF", "THAI"};

constexpr LanguageProfile kEnglish{English, 0, 0, kMainFont, false};
constexpr LanguageProfile kSpanish{Spanish, 1, 1, kMainFont, false};
constexpr LanguageProfile kFrench{French, 2, 2, kMainFont, false};
constexpr LanguageProfile kPortuguese{Portuguese, 3, 3, kMainFont, false};
constexpr LanguageProfile kRussian{Russian, 4, 4, kRussianFont, false};
constexpr LanguageProfile kSimplified{ChineseSimplified, 5, 5, kSimplifiedFont, true};
constexpr LanguageProfile kTraditional{ChineseTraditional, 6, 6, kTraditionalFont, true};
// Faroese takes interface column 0 but named column 7, so from here on the named column runs one
// ahead of the interface column: Japanese has 7 and 8, Catalan 12 and 13.
constexpr LanguageProfile kFaroese{Faroese, 0, 7, kSimplifiedFont, false};
constexpr LanguageProfile kJapanese{Japanese, 7, 8, kJapaneseFont, false};
constexpr LanguageProfile kGerman{German, 8, 9, kMainFont, false};
constexpr LanguageProfile kItalian{Italian, 9, 10, kMainFont, false};
constexpr LanguageProfile kKorean{Korean, 10, 11, kKoreanFont, true};
constexpr LanguageProfile kThai{Thai, 11, 12, kThaiFont, true};
constexpr LanguageProfile kCatalan{Catalan, 12, 13, kMainFont, false};

}  // namespace

const LanguageProfile& LanguageProfile::Of(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::English: return kEnglish;
        case DeviceLanguage::Spanish: return kSpanish;
        case DeviceLanguage::French: return kFrench;
        case DeviceLanguage::Portuguese: return kPortuguese;
        case DeviceLanguage::Russian: return kRussian;
        // Chinese without a named script is read as simplified.
        case DeviceLanguage::Chinese:
        case DeviceLanguage::ChineseSimplified: return kSimplified;
        case DeviceLanguage::ChineseTraditional: return kTraditional;
        case DeviceLanguage::Faroese: return kFaroese;
        case DeviceLanguage::Japanese: return kJapanese;
        case DeviceLanguage::German: return kGerman;
        case DeviceLanguage::Italian: return kItalian;
        case DeviceLanguage::Korean: return kKorean;
        case DeviceLanguage::Thai: return kThai;
        case DeviceLanguage::Catalan: return kCatalan;
        default: return kEnglish;
    }
}

const FontChoice& LanguageProfile::MainFont() { return kMainFont; }
