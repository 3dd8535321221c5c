#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "texts/LanguageFonts.h"
#include "TableView.h"

// The glyphs that each language's fonts provide, as the game opens them.
class FontCoverage {
public:
    FontCoverage();
    ~FontCoverage();
    FontCoverage(const FontCoverage&) = delete;
    FontCoverage& operator=(const FontCoverage&) = delete;

    // The code points of a text that no face of the column's fonts provides.
    std::vector<char32_t> Missing(std::string_view column, std::string_view text);
    // The faces that did not open, as "file#index".
    std::vector<std::string> Unopened() const;

private:
    TTF_Font* Open(const engine::FontFace& face);

    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
};

// Where a table's rows, keys or columns differ from the ones the game has: a missing or extra row,
// an unknown key, a column out of place. Each problem names the sheet, and the line where it can.
std::vector<std::string> ShapeProblems(const TableView& table, const std::vector<std::string>& keys,
                                       const std::vector<std::string>& columns);

// What is wrong with one cell as the game would show it: white space around it, markup or
// line breaks, characters outside the Basic Multilingual Plane, French and German spacing, the
// ellipsis character in a Latin column, glyphs its language's fonts lack. Each problem starts
// with the sheet, the line and the column.
std::vector<std::string> CellProblems(const TableView& table, std::size_t row, std::size_t column, FontCoverage& fonts);
