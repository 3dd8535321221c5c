/*
 * Pins the contents of two generated-style tables, the economy values and the cat travel times,
 * and the ways to look up their rows. Expected rows stand in table order and are compared by
 * position, so the order of rows and ids is tested along with the values. Lookups go by id, by
 * exact key or by position written as text; a LogCapture shows which of them report an error. The
 * localised cells are checked apart from the values, as few rows have them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/EconomyValues.h"
#include "engine/util/Log.h"
#include "texts/CatTravelTimes.h"
#include "texts/Economy.h"

namespace {

using E = Economy::rowIds;

struct EconomyCase {
    E id;
    const char* key;
    int value;
    const char* currency;
};

// The index in this array must equal both the id's number and the row's position, so a new row
// belongs at its place in the table and not simply at the end. Keys are compared letter by letter,
// including the spelling of CAT_TRAVEREWARD_MAX.
constexpr EconomyCase kEconomy[] = {
    {E::CAT_PRICE, "CAT_PRICE", 15, "gems"},
    {E::USD_ONE_TO_GEM, "USD_ONE_TO_GEM", 20, "gems"},
    {E::ROOM_PRICE_DEFAULT, "ROOM_PRICE_DEFAULT", 50, "gems"},
    {E::GEM_TO_COIN, "GEM_TO_COIN", 125, "coins"},
    {E::COINS_TO_GEMS, "COINS_TO_GEMS", 250, "coins"},
    {E::AD_REWARD_MIN, "AD_REWARD_MIN", 300, "coins"},
    {E::AD_REWARD_MAX, "AD_REWARD_MAX", 350, "coins"},
    {E::CAT_PORTAL_SECOND, "CAT_PORTAL_SECOND", 100, "coins"},
    {E::CAT_PORTAL_THIRD, "CAT_PORTAL_THIRD", 180, "coins"},
    {E::CAT_TRAVELREWARD_MIN, "CAT_TRAVELREWARD_MIN", 20, "coins"},
    {E::CAT_TRAVEREWARD_MAX, "CAT_TRAVEREWARD_MAX", 80, "coins"},
    {E::CAT_TRAVEL_GOLD_MIN, "CAT_TRAVEL_GOLD_MIN", 20, "coins"},
    {E::CAT_TRAVEL_GOLD_MAX, "CAT_TRAVEL_GOLD_MAX", 40, "coins"},
    {E::BELL_MAXPRICE, "BELL_MAXPRICE", 100, "coins"},
    {E::HOLDER, "HOLDER", 1, "coins"},
    {E::HOLDER2, "HOLDER2", 1, "coins"},
    {E::SHARE_NEWCAT_MIN, "SHARE_NEWCAT_MIN", 5, "coins"},
    {E::SHARE_NEWCAT_MAX, "SHARE_NEWCAT_MAX", 10, "coins"},
    {E::CAT_PRICE_A, "CAT_PRICE_A", 5, "gems"},
    {E::CAT_PRICE_B, "CAT_PRICE_B", 7, "gems"},
    {E::CAT_PRICE_C, "CAT_PRICE_C", 10, "gems"},
};

// The localised cells from _SP to _MY, by column position 2 to 14.
std::vector<std::string> LanguageCells(const auto& row) {
    std::vector<std::string> cells;
    // Skips the value and the currency or type in cells 0 and 1. A Length of 15 leaves 13 strings,
    // the size the tests expect of a row without translations.
    for (int i = 2; i < row.Length(); ++i) cells.push_back(row.GetStringDataByIndex(i));
    return cells;
}

TEST(EconomyTable, EveryRowHoldsItsKeyValueAndCurrencyInSheetOrder) {
    const Economy& table = Economy::Instance();
    // Stops the test on a different row count, since the loop indexes both sides together.
    ASSERT_EQ(table.Rows.size(), std::size(kEconomy));
    engine::LogCapture log;
    for (std::size_t i = 0; i < std::size(kEconomy); ++i) {
        const EconomyCase& c = kEconomy[i];
        EXPECT_EQ(static_cast<std::size_t>(c.id), i);
        EXPECT_EQ(table.rowNames[i], c.key);
        // Comparing addresses shows that a lookup gives the table's own row and not a copy.
        EXPECT_EQ(table.GetRow(c.key), &table.Rows[i]);
        EXPECT_EQ(EconomyValues::GetPrice(c.id), c.value) << c.key;
        EXPECT_EQ(table.Rows[i]._Currency, c.currency) << c.key;
    }
    // A successful lookup must log nothing, neither by key nor through GetPrice.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(EconomyTable, OnlyTwoRowsCarryLocalisedCurrencyWords) {
    const Economy& table = Economy::Instance();
    EXPECT_EQ(LanguageCells(*table.GetRow(E::ROOM_PRICE_DEFAULT)),
              (std::vector<std::string>{"gemas", "gemmes", "joias", "самоцв.", "颗宝石", "顆寶石", "顆寶石", "宝石",
                                        "Edelsteine", "gemme", "보석", "อัญมณี", "permata"}));
    EXPECT_EQ(LanguageCells(*table.GetRow(E::GEM_TO_COIN)),
              (std::vector<std::string>{"monedas", "pièces", "moedas", "мон.", "枚金币", "枚金幣", "枚金幣", "コイン",
                                        "Münzen", "monete", "코인", "เหรียญ", "syiling"}));
    // The remaining rows still have all 13 language cells, each of them empty.
    for (const auto& c : kEconomy) {
        if (c.id == E::ROOM_PRICE_DEFAULT || c.id == E::GEM_TO_COIN) continue;
        EXPECT_EQ(LanguageCells(*table.GetRow(c.id)), std::vector<std::string>(13)) << c.key;
    }
}

TEST(EconomyTable, KeysAreExactNamesOrPositions) {
    const Economy& table = Economy::Instance();
    engine::LogCapture log;
    EXPECT_EQ(table.GetRow("BELL_MAXPRICE")->_Value, 100);
    // Digits are taken as a position counted from 0, and BELL_MAXPRICE is the fourteenth row.
    EXPECT_EQ(table.GetRow("13"), table.GetRow(E::BELL_MAXPRICE));
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(table.GetRow("bell_maxprice"), nullptr);
    // With 21 rows the last position is 20, so 21 is the first to fail. Like a key in the wrong
    // case it gives null and one error.
    EXPECT_EQ(table.GetRow("21"), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"bell_maxprice is not a member of the rowIds enumeration.",
                                        "21 is not a member of the rowIds enumeration."}));
}

// GetPrice turns the missing row into 0, so a caller cannot tell it from a real price of 0 except
// by the logged error. The text differs from the one for an unknown key.
TEST(EconomyTable, AnIdThatNamesNoRowIsAZeroPriceAfterTheTablesError) {
    engine::LogCapture log;
    EXPECT_EQ(EconomyValues::GetPrice(static_cast<E>(21)), 0);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    // Only the beginning of the message is fixed here; the rest may change freely.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error)[0].starts_with("21 not found: "));
}

TEST(EconomyTable, ARowReadsAsCellsByPositionAndName) {
    const EconomyRow& row = *Economy::Instance().GetRow(E::CAT_PRICE);
    EXPECT_EQ(row.Length(), 15);
    EXPECT_EQ(row.GetStringDataByIndex(0), "15");
    // One past the last cell, 14, gives an empty string rather than an error value.
    EXPECT_EQ(row.GetStringDataByIndex(15), "");
    EXPECT_EQ(row.GetStringData("Currency"), "gems");
    // Cells are named without the underscore of the C++ field; an unknown name reads as empty,
    // just like an empty cell.
    EXPECT_EQ(row.GetStringData("_Currency"), "");
    // Empty cells are written out too, and a space follows the last one.
    EXPECT_EQ(row.ToString(),
              "{Value : 15} {Currency : gems} {SP : } {FR : } {pt_BR : } {RU : } {CN_Simplified : } {CN_Taiwan : } "
              "{CN_HongKong : } {JPN : } {GER : } {ITA : } {KOR : } {THAI : } {MY : } ");
}

// The number and unit expected of one travel time; the unit is compared with the row's _Type.
struct Trip {
    int value;
    const char* unit;
};

TEST(CatTravelTimesTable, ThirtyOneTripsGrowFromSecondsToMinutes) {
    constexpr Trip s8{8, "seconds"}, s10{10, "seconds"}, s15{15, "seconds"}, s35{35, "seconds"}, s45{45, "seconds"},
        s60{60, "seconds"}, m2{2, "minutes"}, m3{3, "minutes"}, m4{4, "minutes"}, m6{6, "minutes"}, m10{10, "minutes"},
        m15{15, "minutes"}, m20{20, "minutes"}, m30{30, "minutes"}, m35{35, "minutes"}, m40{40, "minutes"};
    // The times do not rise throughout: Travel27 goes from 20 back to 15 minutes and Travel31 from
    // 40 to 35. Sorting this list would break the match by position.
    const std::vector<Trip> trips = {s8,  s10, s10, s15, s15, s35, s45, s45, s60, s60, m2,  m3,  m4,  m6,  m6, m6,
                                     m10, m10, m10, m15, m15, m15, m20, m20, m20, m20, m15, m20, m30, m40, m35};
    const CatTravelTimes& table = CatTravelTimes::Instance();
    ASSERT_EQ(table.Rows.size(), 31u);
    for (std::size_t i = 0; i < trips.size(); ++i) {
        // Numbers in the keys start at 1 and have two digits: i = 8 gives "Travel09" and i = 9
        // gives "Travel10".
        const std::string key = (i < 9 ? "Travel0" : "Travel") + std::to_string(i + 1);
        EXPECT_EQ(table.rowNames[i], key);
        EXPECT_EQ(table.Rows[i]._Value, trips[i].value) << key;
        EXPECT_EQ(table.Rows[i]._Type, trips[i].unit) << key;
    }
    // Ids count from 0, one below the number in the key.
    EXPECT_EQ(static_cast<int>(CatTravelTimes::rowIds::Travel31), 30);
}

TEST(CatTravelTimesTable, OnlyThreeRowsCarryLanguageCells) {
    const CatTravelTimes& table = CatTravelTimes::Instance();
    // Travel05 holds this marker text in its first language cell and nothing in the other twelve.
    std::vector<std::string> llave(13);
    llave[0] = "//llave";
    EXPECT_EQ(LanguageCells(table.Rows[4]), llave);
    EXPECT_EQ(LanguageCells(table.Rows[7]),
              (std::vector<std::string>{"segundos", "secondes", "segundos", "сек.", "秒", "秒", "秒", "秒", "Sekunden",
                                        "secondi", "초", "วินาที", "saat"}));
    // Travel09 itself is 60 seconds, yet its cells hold the words for minutes; those for seconds
    // are in Travel08.
    EXPECT_EQ(LanguageCells(table.Rows[8]),
              (std::vector<std::string>{"minutos", "minutes", "minutos", "мин.", "分", "分", "分鐘", "分", "Minuten",
                                        "minuti", "분", "นาที", "minit"}));
    // Positions 4, 7 and 8 were checked above; a translation added to another row fails here, with
    // the row's name in the message.
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        if (i == 4 || i == 7 || i == 8) continue;
        EXPECT_EQ(LanguageCells(table.Rows[i]), std::vector<std::string>(13)) << table.rowNames[i];
    }
}

}  // namespace
