/*
 * Runs CellProblems and ShapeProblems over small made-up tables and checks the wording of what
 * they report. In both tests a case with an empty problem must pass without a report. Cell cases
 * look for their fragment among all reports on the cell, while shape cases demand exactly one
 * report and compare its start. One FontCoverage serves the whole run of cell cases and is asked
 * for unopened faces after the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TextChecks.h"

namespace {

struct CellCase {
    std::string column;
    std::string cell;
    std::string problem;  // empty: the cell passes
};

// One row of a made-up sheet, so each case names its own column.
TableView OneCell(const CellCase& c) {
    return TableView{"Bad", {"Row_0"}, {"KEY", c.column}, {{"x", c.cell}}};
}

TEST(TextChecks, ACellIsJudgedAsItsLanguageWouldShowIt) {
    // Mixed cases show which mark must be named: in the Note case the colon has its no-break
    // space, so the semicolon is the one to report.
    const CellCase cases[] = {
        {"EN", "A fine text.", ""},
        {"EN", "Trailing ", "assets/texts/Bad.tsv:2 _EN: white space around the text"},
        {"EN", "two  blanks", "two blanks in a row"},
        {"EN", "two\nlines", "U+000A: a line break or control character"},
        {"EN", "<sprite=26> coins", "markup character \"<\""},
        {"EN", "Hello {0}", "markup character \"{\""},
        {"EN", "Wait…", "the ellipsis character"},
        {"EN", "Smile \U0001F600", "U+1F600 lies outside the Basic Multilingual Plane"},
        {"EN", "\xC3\x28", "not UTF-8"},
        {"FR", "Oui\u00A0! Vraiment\u00A0?! «\u00A0Bien\u00A0» à 13\u00A0%", ""},
        {"FR", "Oui !", "assets/texts/Bad.tsv:2 _FR: French needs a no-break space (U+00A0) before \"!\""},
        {"FR", "Pourquoi?", "before \"?\""},
        {"FR", "Note\u00A0: ceci ; cela", "before \";\""},
        {"FR", "« Bien\u00A0»", "after \"«\""},
        {"GER", "Na ja\u00A0... 13\u00A0%", ""},
        {"GER", "Na ja...", "German needs a no-break space (U+00A0) before \"...\""},
        {"GER", "13%", "before \"%\""},
        {"THAI", "ราคา 100 เหรียญ!", ""},
        {"THAI", "ราคา 漢", "assets/texts/Bad.tsv:2 _THAI: U+6F22 is missing from the THAI fonts"},
        {"EN", "漢字", "U+6F22 is missing from the EN fonts"},
        {"RU", "Привет, мир!", ""},
        {"CN_HongKong", "瓜寶回來了！", ""},
        {"KOR", "보석 100개", ""},
        {"JPN", "「コイン」を集めよう。", ""},
        {"MY", "Syiling!", ""},
        {"KEY", "漢", ""},  // the key column is never drawn
    };
    FontCoverage fonts;
    for (const auto& c : cases) {
        const TableView table = OneCell(c);
        const auto problems = CellProblems(table, 0, 1, fonts);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.column << " " << c.cell << ": " << (problems.empty() ? "" : problems[0]);
        } else {
            // Place and fragment have to match in the same report; a right fragment under another
            // column does not count.
            const bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
                return problem.starts_with("assets/texts/Bad.tsv:2 _" + c.column + ": ") &&
                       problem.find(c.problem) != std::string::npos;
            });
            EXPECT_TRUE(named) << c.column << " " << c.cell << " should report " << c.problem;
        }
    }
    EXPECT_TRUE(fonts.Unopened().empty());
}

struct ShapeCase {
    std::vector<std::string> keys;
    std::vector<std::string> columns;
    std::string problem;
};

TEST(TextChecks, RowsKeysAndColumnsAreComparedWithTheGamesOwn) {
    const std::vector<std::string> keys = {"Item_0", "Item_1", "Item_2"};
    const std::vector<std::string> columns = {"Item", "EN"};
    const ShapeCase cases[] = {
        {{"Item_0", "Item_1", "Item_2"}, {"Item", "EN"}, ""},
        {{"Item_0", "Item_7", "Item_2"}, {"Item", "EN"}, "assets/texts/Bad.tsv:3 key: the key Item_7 where the game has Item_1"},
        {{"Item_0", "Item_1"}, {"Item", "EN"}, "assets/texts/Bad.tsv: the row Item_2 is missing after line 3"},
        {{"Item_0", "Item_1", "Item_2", "Item_3"}, {"Item", "EN"}, "assets/texts/Bad.tsv:5 key: the key Item_3 names no row"},
        {{"Item_0", "Item_1", "Item_2"}, {"EN", "Item"}, "assets/texts/Bad.tsv:1: the columns should be _Item _EN"},
    };
    for (const auto& c : cases) {
        const TableView table{"Bad", c.keys, c.columns, {}};
        const auto problems = ShapeProblems(table, keys, columns);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << problems[0];
        } else {
            // Stops here unless there is exactly one report, because the next line reads
            // problems[0].
            ASSERT_EQ(problems.size(), 1u) << c.problem;
            EXPECT_TRUE(problems[0].starts_with(c.problem)) << problems[0];
        }
    }
}

}  // namespace
