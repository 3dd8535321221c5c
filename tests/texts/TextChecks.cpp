/*
 * Checks the texts of a table and returns each problem as a line naming its place in the sheet; an
 * empty list means nothing was found. ShapeProblems compares headers and keys with those the
 * caller expects, and CellProblems examines one cell for spacing, characters and glyphs.
 * FontCoverage keeps the fonts it has opened, so one object should serve many cells. Column names
 * come without their underscore, as TableView holds them.
 */
#include "TextChecks.h"

#include <algorithm>
#include <cstdio>

#include "engine/util/Utf8.h"

namespace {

constexpr char32_t kNoBreakSpace = 0x00A0;

std::string CodePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// Only these columns must write three dots; in others, such as RU or JPN, the ellipsis character
// passes.
bool IsLatinScript(std::string_view column) {
    return column == "EN" || column == "SP" || column == "FR" || column == "pt_BR" || column == "GER" ||
           column == "ITA" || column == "MY";
}

// Line feed and tab fall in the first range, so a cell with a line break is reported.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// French sets a no-break space before ! ? : ; » % and after «; a run such as "?!" needs it once.
std::vector<std::string> FrenchSpacing(const std::u32string& text) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // At the start there is nothing before the character; the 0 makes a leading mark count as
        // lacking its space.
        const char32_t before = i > 0 ? text[i - 1] : 0;
        if (std::u32string_view(U"!?:;»%").find(c) != std::u32string_view::npos) {
            // In "Quoi?!" the "?" is reported, but the "!" passes because it follows "?". Other
            // marks do not form runs.
            const bool inRun = (c == U'!' || c == U'?') && (before == U'!' || before == U'?');
            if (before != kNoBreakSpace && !inRun) {
                problems.push_back("French needs a no-break space (U+00A0) before \"" + engine::EncodeUtf8({&c, 1}) + "\"");
            }
        }
        if (c == U'«' && (i + 1 >= text.size() || text[i + 1] != kNoBreakSpace)) {
            problems.push_back("French needs a no-break space (U+00A0) after \"«\"");
        }
    }
    return problems;
}

// German sets a no-break space before "..." that follows a word and before %.
std::vector<std::string> GermanSpacing(const std::u32string& text) {
    std::vector<std::string> problems;
    // Starts at 1, since dots or a percent sign that open the text follow no word.
    for (std::size_t i = 1; i < text.size(); ++i) {
        // A longer run of dots is judged once: in "Ja...." the match at 2 follows a letter and
        // counts, the match at 3 follows a dot and does not.
        const bool ellipsis = text.compare(i, 3, U"...") == 0 && text[i - 1] != U'.';
        if ((ellipsis || text[i] == U'%') && text[i - 1] != kNoBreakSpace) {
            problems.push_back(std::string("German needs a no-break space (U+00A0) before \"") +
                               (ellipsis ? "..." : "%") + "\"");
        }
    }
    return problems;
}

}  // namespace

// A failure is only printed; fonts then fail to open, and the characters checked against them come
// out as missing.
FontCoverage::FontCoverage() {
    if (TTF_Init() != 0) std::fprintf(stderr, "TTF_Init failed: %s\n", TTF_GetError());
}

// The fonts must be closed before the library shuts down. Entries that never opened are null and
// skipped.
FontCoverage::~FontCoverage() {
    for (const auto& [face, font] : fonts) {
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* FontCoverage::Open(const engine::FontFace& face) {
    // The index is part of the key because one font file can hold several faces.
    const auto key = std::make_pair(std::string(face.file), face.index);
    const auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    const std::string path = engine::FontLibrary::Find(face.file);  // where the game finds it
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), 16, face.index);
    // A failed attempt is stored as null, so it is not repeated for each cell and Unopened can
    // name the face.
    fonts.emplace(key, font);
    return font;
}

// A character counts as provided if at least one of the column's faces has it. The result holds
// each missing character once, in order of appearance. A column without faces would report all its
// characters, which is why CellProblems asks only for columns that have some.
std::vector<char32_t> FontCoverage::Missing(std::string_view column, std::string_view text) {
    std::vector<TTF_Font*> faces;
    for (const engine::FontFace& face : LanguageFonts::ForColumn(column)) faces.push_back(Open(face));
    std::vector<char32_t> missing;
    for (const char32_t c : engine::DecodeUtf8(text)) {
        const bool provided = std::any_of(faces.begin(), faces.end(), [c](TTF_Font* font) {
            return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
        });
        if (!provided && std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

// Knows only the faces that Missing has tried so far, so it is useful after the cells have been
// checked.
std::vector<std::string> FontCoverage::Unopened() const {
    std::vector<std::string> unopened;
    for (const auto& [face, font] : fonts) {
        if (!font) unopened.push_back(face.first + "#" + std::to_string(face.second));
    }
    return unopened;
}

std::vector<std::string> ShapeProblems(const TableView& table, const std::vector<std::string>& keys,
                                       const std::vector<std::string>& columns) {
    std::vector<std::string> problems;
    const std::string sheet = "assets/texts/" + table.name + ".tsv";
    if (table.columns != columns) {
        std::string expected;
        for (const auto& column : columns) expected += " _" + column;
        problems.push_back(sheet + ":1: the columns should be" + expected);
    }
    for (std::size_t row = 0; row < std::max(table.keys.size(), keys.size()); ++row) {
        if (row >= keys.size()) {
            problems.push_back(table.WhereKey(row) + ": the key " + table.keys[row] + " names no row of the game");
        } else if (row >= table.keys.size()) {
            problems.push_back(sheet + ": the row " + keys[row] + " is missing after line " + std::to_string(row + 1));
        } else if (table.keys[row] != keys[row]) {
            problems.push_back(table.WhereKey(row) + ": the key " + table.keys[row] + " where the game has " + keys[row]);
        }
    }
    return problems;
}

// Row and column must lie inside the table; they are not checked here.
std::vector<std::string> CellProblems(const TableView& table, std::size_t row, std::size_t column, FontCoverage& fonts) {
    const std::string& cell = table.cells[row][column];
    const std::string& name = table.columns[column];
    std::vector<std::string> problems;
    // An empty cell passes without a problem, so a text not yet filled in is not reported here.
    if (cell.empty()) return problems;

    if (engine::Trim(cell) != cell) problems.push_back("white space around the text");
    if (cell.find("  ") != std::string::npos) problems.push_back("two blanks in a row");
    const std::u32string text = engine::DecodeUtf8(cell);
    for (const char32_t c : text) {
        // The branches exclude each other, so a character gets at most one message from this
        // chain, though it may also be reported below as missing from the fonts.
        if (c == engine::kReplacementCharacter) problems.push_back("not UTF-8");
        else if (c > 0xFFFF) problems.push_back(CodePointName(c) + " lies outside the Basic Multilingual Plane");
        else if (IsControl(c)) problems.push_back(CodePointName(c) + ": a line break or control character");
        else if (c == U'<' || c == U'>' || c == U'{' || c == U'}') problems.push_back("markup character \"" + engine::EncodeUtf8({&c, 1}) + "\"");
    }
    if (name == "FR") {
        for (auto& problem : FrenchSpacing(text)) problems.push_back(std::move(problem));
    }
    if (name == "GER") {
        for (auto& problem : GermanSpacing(text)) problems.push_back(std::move(problem));
    }
    if (IsLatinScript(name) && text.find(U'…') != std::u32string::npos) {
        problems.push_back("the ellipsis character: Latin columns write three dots");
    }
    if (!LanguageFonts::ForColumn(name).empty()) {
        for (const char32_t c : fonts.Missing(name, cell)) {
            problems.push_back(CodePointName(c) + " is missing from the " + name + " fonts");
        }
    }
    // The place is put in front last, for all problems at once, so the checks above need not know
    // it.
    for (auto& problem : problems) problem = table.Where(row, column) + ": " + problem;
    return problems;
}
