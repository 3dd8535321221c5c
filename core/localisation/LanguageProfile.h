#pragma once

#include <string_view>

#include "core/localisation/DeviceLanguage.h"
#include "core/localisation/e_languageNmbr.h"

// The font a language is drawn with: its folder under "TmProFonts/", the font asset's name there,
// and the engine font library's language that supplies the face (file and face index).
struct FontChoice {
    std::string_view directory;
    std::string_view assetName;
    std::string_view libraryLanguage;
};

// How one language reads the text tables and is drawn. The three column choices agree except for
// Faroese, which reads English interface texts, Hong Kong names and simplified Chinese pet texts.
struct LanguageProfile {
    // Column position in the thirteen-language tables for pet names, descriptions and items.
    e_languageNmbr number = e_languageNmbr::English;
    // Column position in the thirteen-language interface and room-name tables.
    int interfaceColumn = 0;
    // Column position in the fourteen-language cat-name and memento tables (_CN_HongKong is 7).
    int namedColumn = 0;
    FontChoice font;
    // Chinese, Korean and Thai get blanks where a label may wrap.
    bool breaksLines = false;

    // Every language without a column of its own reads English with the main font.
    static const LanguageProfile& Of(DeviceLanguage language);
    static const FontChoice& MainFont();
};
