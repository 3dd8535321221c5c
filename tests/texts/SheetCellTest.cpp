/*
 * Checks how a raw cell becomes a stored value: Trim cuts the white space around a text, and ToInt
 * reads a number or logs and gives 0. Each number is read under its own LogCapture, so a logged
 * line belongs to exactly one cell.
 */
#include "texts/SheetCell.h"

#include <gtest/gtest.h>

#include "engine/util/Log.h"

namespace {

struct TrimCase {
    std::string_view cell;
    std::string_view stored;
};

TEST(SheetCell, TrimRemovesEveryKindOfWhiteSpaceAroundTheTextOnly) {
    // Trimming has to go by whole characters: U+4E00 is E4 B8 80 and ends in the same byte as the
    // space U+3000, E3 80 80.
    const TrimCase cases[] = {
        {"are back! ", "are back!"},
        {"\n\t text\r\n", "text"},
        {"two\nlines\n", "two\nlines"},
        {"\u00A0Oui\u00A0!\u00A0", "Oui\u00A0!"},
        {"\u3000回来了！\u3000", "回来了！"},
        {"\u2028\u2000\u200A\u202F\u205F\u1680\u0085x\u2029", "x"},
        {"  ", ""},
        {"", ""},
        {"\u200B", "\u200B"},          // a zero-width space is not white space
        {"\u00E0 ", "\u00E0"},          // à ends in the byte A0 but is a letter
        {"\u4E00\u3000", "\u4E00"},
    };
    for (const auto& c : cases) EXPECT_EQ(SheetCell::Trim(c.cell), c.stored) << c.cell;
}

TEST(SheetCell, TrimKeepsPointingIntoTheCell) {
    constexpr std::string_view cell = "  Quark ";
    const std::string_view stored = SheetCell::Trim(cell);
    // The result starts two blanks into the same memory, so it is a view and not a copy, and is
    // valid only as long as the cell.
    EXPECT_EQ(stored.data(), cell.data() + 2);
}

struct NumberCase {
    std::string_view cell;
    std::int32_t value;
};

TEST(SheetCell, ToIntReadsTheLenientForms) {
    // A sign may trail and parentheses negate, so "(1,234)" is -1234. A fraction or exponent is
    // accepted when the value is whole: "2.5E1" is 25.
    const NumberCase cases[] = {
        {"15", 15},          {" 42 ", 42},       {"+7", 7},          {"-3", -3},
        {"12-", -12},        {"5+", 5},          {"(1,234)", -1234}, {"1,000,000", 1000000},
        {"1.00", 1},         {"1e3", 1000},      {"2.5E1", 25},      {"\u00A45", 5},
        {"7\u00A4", 7},      {"0", 0},           {"-0", 0},          {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},              {"000123", 123},    {"\t35\n", 35},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(SheetCell::ToInt("_Value", c.cell), c.value) << c.cell;
        EXPECT_TRUE(log.Lines().empty()) << c.cell;
    }
}

TEST(SheetCell, ToIntLogsWhatDoesNotParseAndReadsZero) {
    // "1.5" is not whole, "2147483648" is one above the largest 32-bit value, and "(-1)" gives two
    // signs.
    const std::string_view cells[] = {"abc", "", "1.5", "2147483648", "--1", "(-1)", "1 2", ",5", "0x10", "1e", "12a"};
    for (const auto cell : cells) {
        engine::LogCapture log;
        EXPECT_EQ(SheetCell::ToInt("_Value", cell), 0) << cell;
        EXPECT_TRUE(log.Contains("Failed To Convert _Value string: " + std::string(cell) + " to int")) << cell;
    }
}

}  // namespace
