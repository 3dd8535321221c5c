/*
 * Checks the generated tables through their lookups: rows by id or key, cells by index or column
 * name, and a row's text form. Most tests read the tables under texts/, so an edit to those sheets
 * can change the counts, positions and texts expected here. The fixture table Tuning has a number
 * column and covers trimming and parsing. A row lookup that fails must give null and log an error,
 * while a cell lookup that fails gives an empty string.
 */
#include <gtest/gtest.h>

#include "engine/util/Log.h"
#include "fixtures/Tuning.h"
#include "texts/Cat_Names.h"
#include "texts/Dog_Description_Room_0.h"
#include "texts/MiniGames.h"
#include "texts/Room_0.h"
#include "texts/Room_2.h"

namespace {

// The logged message is the key exactly as passed, followed by this text.
constexpr std::string_view kNotAMember = " is not a member of the rowIds enumeration.";

TEST(SheetTable, InstanceIsBuiltOnceWithOneRowPerKeyInSheetOrder) {
    const MiniGames& table = MiniGames::Instance();
    // Equal addresses show that there is one shared table and that a second call does not build
    // its rows again.
    EXPECT_EQ(&table, &MiniGames::Instance());
    EXPECT_EQ(table.Rows.data(), MiniGames::Instance().Rows.data());
    ASSERT_EQ(table.Rows.size(), 5u);
    const std::vector<std::string_view> keys(table.rowNames.begin(), table.rowNames.end());
    EXPECT_EQ(keys, (std::vector<std::string_view>{"MiniGame_1", "MiniGame_2", "MiniGame_3", "MiniGame_4", "ComingSoon"}));
    // An id is the row's position counted from 0, so the last of five rows has id 4.
    EXPECT_EQ(static_cast<int>(MiniGames::rowIds::ComingSoon), 4);
    EXPECT_EQ(static_cast<int>(Room_2::rowIds::Item_100), 100);
    EXPECT_EQ(Room_2::Instance().rowNames.back(), "Item_100");
}

TEST(SheetTable, GetRowByIdGivesTheRowAtThatPosition) {
    const MiniGames& table = MiniGames::Instance();
    engine::LogCapture log;
    // Comparing pointers shows that both lookups hand out the row inside the table, not a copy.
    EXPECT_EQ(table.GetRow(MiniGames::rowIds::MiniGame_3), &table.Rows[2]);
    EXPECT_EQ(table.GetGenRow(MiniGames::rowIds::MiniGame_3), &table.Rows[2]);
    EXPECT_EQ(table.GetRow(MiniGames::rowIds::MiniGame_3)->_EN, "Schoot!");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SheetTable, GetRowByIdOutsideTheRowsLogsAndGivesNone) {
    const MiniGames& table = MiniGames::Instance();
    // With five rows, 5 is the first id past the end.
    for (const int id : {5, -1, 1000}) {
        engine::LogCapture log;
        EXPECT_EQ(table.GetRow(static_cast<MiniGames::rowIds>(id)), nullptr);
        EXPECT_EQ(table.GetGenRow(static_cast<MiniGames::rowIds>(id)), nullptr);
        // Each of the two lookups logs once. ASSERT stops the test here if there are fewer, since
        // the next line reads the first entry.
        ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
        EXPECT_TRUE(log.Texts(engine::LogLevel::Error)[0].starts_with(std::to_string(id) + " not found: "));
    }
}

struct KeyCase {
    std::string_view key;
    int id;  // -1: names no row
};

TEST(SheetTable, GetRowByKeyMatchesTheKeyExactlyOrItsPosition) {
    const MiniGames& table = MiniGames::Instance();
    // White space around the key is ignored, and a whole number counts as a position: "2" and "+2"
    // both give Rows[2]. "5" is just past the last row, "2.0" is not accepted as a position, and
    // "99999999999" does not fit an int.
    const KeyCase cases[] = {
        {"MiniGame_3", 2}, {"2", 2},  {" MiniGame_3\t", 2}, {"+2", 2},    {"0", 0},        {"ComingSoon", 4},
        {"minigame_3", -1}, {"7", -1}, {"5", -1},           {"-1", -1},   {"", -1},        {"MiniGame_3 x", -1},
        {"MINIGAME_3", -1}, {"2.0", -1}, {"99999999999", -1},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        const MiniGamesRow* row = table.GetRow(c.key);
        const ISheetRow* genRow = table.GetGenRow(c.key);
        if (c.id < 0) {
            EXPECT_EQ(row, nullptr) << c.key;
            EXPECT_EQ(genRow, nullptr) << c.key;
            // GetRow and GetGenRow each log the same line, so it is expected twice; an empty key
            // leaves only the text of kNotAMember.
            EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                      (std::vector<std::string>(2, std::string(c.key) + std::string(kNotAMember))))
                << c.key;
        } else {
            EXPECT_EQ(row, &table.Rows[static_cast<std::size_t>(c.id)]) << c.key;
            EXPECT_EQ(genRow, row) << c.key;
            EXPECT_TRUE(log.Lines().empty()) << c.key;
        }
    }
}

TEST(SheetTable, KeysAreCaseSensitive) {
    engine::LogCapture log;
    // This key is found in lower case because it is stored so; the next lookup shows that case is
    // not folded to make a match.
    EXPECT_EQ(Cat_Names::Instance().GetRow("skin000"), &Cat_Names::Instance().Rows[0]);
    EXPECT_EQ(Room_0::Instance().GetRow("item_0"), nullptr);
    EXPECT_TRUE(log.Contains("item_0" + std::string(kNotAMember)));
}

TEST(SheetRow, GetStringDataByIndexFollowsTheColumnsAndIsEmptyOutsideThem) {
    const MiniGamesRow& game = MiniGames::Instance().Rows[2];
    const Room_0Row& item = Room_0::Instance().Rows[0];
    const Dog_Description_Room_0Row& description = Dog_Description_Room_0::Instance().Rows[1];
    // MiniGames starts with _EN, whereas Room_0 has the column Item in front of it. That makes 14
    // columns instead of 13 and moves _EN from index 0 to 1.
    EXPECT_EQ(game.Length(), 13);
    EXPECT_EQ(item.Length(), 14);
    EXPECT_EQ(Cat_Names::Instance().Rows[0].Length(), 14);

    EXPECT_EQ(game.GetStringDataByIndex(0), "Schoot!");
    EXPECT_EQ(game.GetStringDataByIndex(12), game._MY);
    // This empty string is the content of the Item cell, not the answer for an index out of range.
    EXPECT_EQ(item.GetStringDataByIndex(0), "");
    EXPECT_EQ(item.GetStringDataByIndex(1), item._EN);
    EXPECT_EQ(item.GetStringDataByIndex(13), item._MY);
    EXPECT_EQ(description.GetStringDataByIndex(0), "Vare");
    EXPECT_EQ(description.GetStringDataByIndex(1), "Lost a left sock? It's got 4 left feet.");
    EXPECT_EQ(Cat_Names::Instance().Rows[0].GetStringDataByIndex(7), Cat_Names::Instance().Rows[0]._CN_HongKong);

    // 13 is the first index past the 13 columns of this row. The call and the operator must agree,
    // and neither may read outside the row.
    for (const int outside : {-1, 13, 14, 1000, INT32_MIN}) {
        EXPECT_EQ(game.GetStringDataByIndex(outside), "") << outside;
        EXPECT_EQ(game[outside], "") << outside;
    }
    EXPECT_EQ(item.GetStringDataByIndex(14), "");
    EXPECT_EQ(game[0], "Schoot!");
}

TEST(SheetRow, GetStringDataTakesTheColumnNameWithoutUnderscoreExactly) {
    const MiniGamesRow& game = MiniGames::Instance().Rows[0];
    EXPECT_EQ(game.GetStringData("EN"), "HornHoops");
    EXPECT_EQ(game.GetStringData("SP"), "Cuernillos");
    EXPECT_EQ(game.GetStringData("pt_BR"), game._pt_BR);
    // The name is compared as it stands: an underscore, lower case or a leading blank makes it
    // miss. CN_HongKong and Item are columns of other tables, not of this one.
    for (const std::string_view name : {"_EN", "en", "", " EN", "CN_HongKong", "Item"}) {
        EXPECT_EQ(game.GetStringData(name), "") << name;
    }
    // Read through the base type, the row still answers with the columns of its own table.
    const ISheetRow& generic = Dog_Description_Room_0::Instance().Rows[0];
    EXPECT_EQ(generic.GetStringData("KEY"), "REFERENCE");
    EXPECT_EQ(generic.GetStringData("THAI"), "string");
    EXPECT_EQ(Cat_Names::Instance().Rows[0].GetStringData("CN_HongKong"), "瓜寶");
}

TEST(SheetRow, ToStringWritesEveryColumnWithItsLabel) {
    EXPECT_TRUE(MiniGames::Instance().Rows[0].ToString().starts_with("{EN : HornHoops} {SP : Cuernillos} "));
    // Empty cells keep their labels, and every column ends with a blank, the last one too.
    EXPECT_EQ(MiniGames::Instance().Rows[4].ToString(),
              "{EN : } {SP : } {FR : } {pt_BR : } {RU : } {CN_Simplified : } {CN_Taiwan : } {JPN : } "
              "{GER : } {ITA : } {KOR : } {THAI : } {MY : } ");
    EXPECT_TRUE(Room_0::Instance().Rows[0].ToString().starts_with("{Item : } {EN : "));
    EXPECT_NE(Cat_Names::Instance().Rows[0].ToString().find("} {CN_HongKong : 瓜寶} {JPN : "), std::string::npos);
    // The first argument is the row's key, which does not appear in the text.
    EXPECT_EQ(TuningRow("Row", "-5", "hours", "").ToString(), "{Value : -5} {Type : hours} {SP : } ");
}

TEST(SheetRow, CellsAreStoredTrimmedAndWholeNumbersParsed) {
    const Tuning& table = Tuning::Instance();
    ASSERT_EQ(table.Rows.size(), 2u);
    const TuningRow& padded = *table.GetRow(Tuning::rowIds::Padded);
    EXPECT_EQ(padded._Value, 42);
    EXPECT_EQ(padded._Type, "minutes");
    // Only the ends are trimmed; the line break inside the text stays.
    EXPECT_EQ(padded._SP, "dos\nlíneas");
    EXPECT_EQ(padded.Length(), 3);
    EXPECT_EQ(padded.GetStringDataByIndex(0), "42");
    EXPECT_EQ(padded.GetStringData("Value"), "42");
    EXPECT_EQ(padded.GetStringData("Type"), "minutes");
    // A number column gives back the parsed value and not the cell's spelling, so "(1,234)"
    // returns as "-1234".
    EXPECT_EQ(TuningRow("Row", "(1,234)", "", "").GetStringDataByIndex(0), "-1234");
}

TEST(SheetRow, AValueThatDoesNotParseLogsAndTheRowIsStillBuilt) {
    // The capture must exist before the row, because parsing, and so logging, happens in the
    // constructor.
    engine::LogCapture log;
    const TuningRow row("Broken", "abc", " hours\n", "horas ");
    EXPECT_EQ(row._Value, 0);
    EXPECT_EQ(row._Type, "hours");
    EXPECT_EQ(row._SP, "horas");
    // Comparing the whole list shows that only the number column logged; the padded texts did not.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Failed To Convert _Value string: abc to int"});
}

}  // namespace
