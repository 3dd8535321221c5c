// Checks every text table the way a translator's change could break it: rows, keys and columns,
// which cells hold text, how each text would show, and the texts the game quotes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "TableView.h"
#include "TextChecks.h"
#include "engine/util/Utf8.h"
#include "texts/Cat_Mementos.h"
#include "texts/Cat_Names.h"
#include "texts/Cat_Names_Room_0.h"
#include "texts/Dog_Description_Room_0.h"
#include "texts/Dog_Description_Room_1.h"
#include "texts/Dog_Description_Room_2.h"
#include "texts/Dog_Description_Room_3.h"
#include "texts/Dog_Names_Room_0.h"
#include "texts/Dog_Names_Room_1.h"
#include "texts/Dog_Names_Room_2.h"
#include "texts/Dog_Names_Room_3.h"
#include "texts/MiniGames.h"
#include "texts/Room_0.h"
#include "texts/Room_1.h"
#include "texts/Room_2.h"
#include "texts/Room_3.h"
#include "texts/RoomNames.h"

namespace {

using Strings = std::vector<std::string>;

// The order is part of the rule: ShapeProblems compares it with the sheet's columns, and whole-row
// comparisons such as the one for Spectrum list their cells in it.
const Strings kLanguages13 = {"EN", "SP", "FR", "pt_BR", "RU", "CN_Simplified", "CN_Taiwan",
                              "JPN", "GER", "ITA", "KOR", "THAI", "MY"};
// Has CN_HongKong on top of the thirteen; the three Cat_ tables use it. IsLanguage searches this
// longer list, so it recognises the language columns of either kind of table.
const Strings kLanguages14 = {"EN", "SP", "FR", "pt_BR", "RU", "CN_Simplified", "CN_Taiwan", "CN_HongKong",
                              "JPN", "GER", "ITA", "KOR", "THAI", "MY"};

Strings With(std::string first, const Strings& rest) {
    Strings columns{std::move(first)};
    columns.insert(columns.end(), rest.begin(), rest.end());
    return columns;
}

// "Item_0" ... or "skin000" ...: the prefix and the numbers from 0, with as many digits as given.
Strings Keys(const std::string& prefix, int count, int digits, Strings before = {}) {
    for (int i = 0; i < count; ++i) {
        std::string number = std::to_string(i);
        // digits is a minimum width: with 3, 7 becomes 007 and 12 becomes 012, while 0 pads
        // nothing. Testing the size first matters, as digits - number.size() is unsigned and would
        // wrap around for a number that is longer.
        if (static_cast<int>(number.size()) < digits) number.insert(0, digits - number.size(), '0');
        before.push_back(prefix + number);
    }
    return before;
}

// Which cells of a table hold text; every other cell is empty.
using Filled = std::function<bool(std::size_t row, const std::string& column)>;

bool IsLanguage(const std::string& column) {
    return std::find(kLanguages14.begin(), kLanguages14.end(), column) != kLanguages14.end();
}

// Expects text in the language columns of the rows before end, which leaves a leading Item column
// empty throughout. The lambda copies end because it is called long after this function has
// returned.
Filled RowsBelow(std::size_t end) {
    return [end](std::size_t row, const std::string& column) { return row < end && IsLanguage(column); };
}

// The walking pets that have a name in every column and a memento caption.
const std::set<std::size_t> kFullWalkingPets = {0, 1, 4, 5, 6, 8, 9, 10, 12, 13, 18, 19, 22, 23, 24};

// One table together with what the tests expect of it. The entries in Tables() are filled in this
// field order, and those that leave out longest get 0, which sends Longest() on to the per-column
// limits.
struct TableRules {
    TableView view;
    Strings keys;
    Strings columns;
    Filled filled;
    std::size_t longest = 0;  // characters a cell may hold; 0: no limit of its own
};

// Builds the list on the first call and keeps it for the rest of the program, so the references
// that View returns stay valid between tests.
const std::vector<TableRules>& Tables() {
    static const std::vector<TableRules> tables = [] {
        // Unlike RowsBelow this ignores the column, so the KEY column of the description tables
        // has to hold text as well.
        const auto pets = [](std::size_t rows) {
            return [rows](std::size_t row, const std::string&) { return row < rows; };
        };
        // English and Spanish names are expected in all 31 rows, the other languages only for the
        // full pets: row 2 has EN and SP and nothing else.
        const Filled walkingNames = [](std::size_t row, const std::string& column) {
            return column == "EN" || column == "SP" || kFullWalkingPets.contains(row);
        };
        // Row 14 is not among the full pets, yet its caption is expected in English and Spanish.
        // Every other row outside the set has no caption.
        const Filled mementos = [](std::size_t row, const std::string& column) {
            return kFullWalkingPets.contains(row) || (row == 14 && (column == "EN" || column == "SP"));
        };
        std::vector<TableRules> t;
        // RowsBelow(4) covers the four games; the fifth row, ComingSoon, must exist but stay
        // empty.
        t.push_back({ViewOf<MiniGames>("MiniGames"), {"MiniGame_1", "MiniGame_2", "MiniGame_3", "MiniGame_4", "ComingSoon"},
                     kLanguages13, RowsBelow(4)});
        t.push_back({ViewOf<RoomNames>("RoomNames"), Keys("Room_", 6, 0), kLanguages13, RowsBelow(4)});
        t.push_back({ViewOf<Room_0>("Room_0"), Keys("Item_", 100, 0), With("Item", kLanguages13), RowsBelow(100)});
        t.push_back({ViewOf<Room_1>("Room_1"), Keys("Item_", 100, 0), With("Item", kLanguages13), RowsBelow(100)});
        // One key more than the other rooms: Item_100 must be there, with no text in it.
        t.push_back({ViewOf<Room_2>("Room_2"), Keys("Item_", 101, 0), With("Item", kLanguages13), RowsBelow(100)});
        // All 100 rows are required and all must be empty, so filling in this sheet calls for a
        // new bound here.
        t.push_back({ViewOf<Room_3>("Room_3"), Keys("Item_", 100, 0), With("Item", kLanguages13), RowsBelow(0)});
        t.push_back({ViewOf<Cat_Names>("Cat_Names"), Keys("skin", 31, 3), kLanguages14, walkingNames, 12});
        t.push_back({ViewOf<Cat_Names_Room_0>("Cat_Names_Room_0"), Keys("skin", 31, 3), kLanguages14, walkingNames, 12});
        t.push_back({ViewOf<Dog_Names_Room_0>("Dog_Names_Room_0"), Keys("Skin", 15, 3), kLanguages13, pets(15), 12});
        t.push_back({ViewOf<Dog_Names_Room_1>("Dog_Names_Room_1"), Keys("Skin", 15, 3), kLanguages13, pets(15), 12});
        t.push_back({ViewOf<Dog_Names_Room_2>("Dog_Names_Room_2"), Keys("skin", 30, 3), kLanguages13, pets(15), 12});
        t.push_back({ViewOf<Dog_Names_Room_3>("Dog_Names_Room_3"), Keys("skin", 30, 3), kLanguages13, pets(0), 12});
        const Strings descriptionColumns = With("KEY", kLanguages13);
        // The TYPE row comes first, so pet n stands in row n + 1 and 16 filled rows mean TYPE plus
        // 15 pets.
        t.push_back({ViewOf<Dog_Description_Room_0>("Dog_Description_Room_0"), Keys("skin", 15, 3, {"TYPE"}),
                     descriptionColumns, pets(16), 83});
        t.push_back({ViewOf<Dog_Description_Room_1>("Dog_Description_Room_1"), Keys("skin", 15, 3, {"TYPE"}),
                     descriptionColumns, pets(16), 83});
        t.push_back({ViewOf<Dog_Description_Room_2>("Dog_Description_Room_2"), Keys("skin", 30, 3, {"TYPE"}),
                     descriptionColumns, pets(16), 83});
        t.push_back({ViewOf<Dog_Description_Room_3>("Dog_Description_Room_3"), Keys("skin", 30, 3, {"TYPE"}),
                     descriptionColumns, pets(1), 83});
        t.push_back({ViewOf<Cat_Mementos>("Cat_Mementos"), Keys("skin", 31, 3), kLanguages14, mementos, 64});
        return t;
    }();
    return tables;
}

// Finds a table by exact name. An unknown name throws, which makes GoogleTest fail the test that
// asked instead of letting it go on with a wrong table.
const TableView& View(std::string_view name) {
    for (const auto& table : Tables()) {
        if (table.view.name == name) return table.view;
    }
    throw std::out_of_range(std::string(name));
}

// The longest item text a label is laid out for, per column.
const std::map<std::string, std::size_t> kLongestItemText = {
    {"EN", 117}, {"SP", 133},  {"FR", 123},  {"pt_BR", 128}, {"RU", 130},  {"CN_Simplified", 41}, {"CN_Taiwan", 38},
    {"JPN", 56}, {"GER", 154}, {"ITA", 136}, {"KOR", 65},     {"THAI", 104}, {"MY", 138}};

// A limit of the table's own wins over the per-column ones. Otherwise Room_1 gives 117 for EN,
// while its Item column has no entry and gives 0. RoomNames gets 0 too, because the prefix test
// includes the underscore. 0 means that no length is checked.
std::size_t Longest(const TableRules& table, const std::string& column) {
    if (table.longest) return table.longest;
    const auto item = kLongestItemText.find(column);
    return table.view.name.starts_with("Room_") && item != kLongestItemText.end() ? item->second : 0;
}

// Prints at most 40 problems beside the full count. The lambda runs only when the expectation
// fails, since GoogleTest evaluates the streamed message just then.
void ExpectNoProblems(const Strings& problems) {
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first ones:\n" << [&] {
        std::string text;
        for (std::size_t i = 0; i < problems.size() && i < 40; ++i) text += problems[i] + "\n";
        return text;
    }();
}

TEST(TextTables, EveryTableHasTheRowsKeysAndColumnsOfItsSheet) {
    Strings problems;
    for (const auto& table : Tables()) {
        // The strings can be moved out because the returned vector is a temporary that lives until
        // this loop ends.
        for (auto& problem : ShapeProblems(table.view, table.keys, table.columns)) problems.push_back(std::move(problem));
    }
    ExpectNoProblems(problems);
}

TEST(TextTables, CellsHoldTextExactlyWhereTheGameShowsSome) {
    Strings problems;
    for (const auto& table : Tables()) {
        const TableView& view = table.view;
        for (std::size_t row = 0; row < view.cells.size(); ++row) {
            for (std::size_t column = 0; column < view.columns.size(); ++column) {
                const bool filled = table.filled(row, view.columns[column]);
                // Equal values mean a mismatch: text expected and the cell empty, or no text
                // expected and the cell filled. The value of filled then picks the message.
                if (filled == view.cells[row][column].empty()) {
                    problems.push_back(view.Where(row, column) + (filled ? ": empty, but the game shows a text here"
                                                                        : ": holds text, but stays empty in the game"));
                }
            }
        }
    }
    ExpectNoProblems(problems);
}

TEST(TextTables, EveryTextCanBeShownInItsLanguage) {
    FontCoverage fonts;
    Strings problems;
    for (const auto& table : Tables()) {
        const TableView& view = table.view;
        for (std::size_t row = 0; row < view.cells.size(); ++row) {
            for (std::size_t column = 0; column < view.columns.size(); ++column) {
                for (auto& problem : CellProblems(view, row, column, fonts)) problems.push_back(std::move(problem));
                const std::size_t longest = Longest(table, view.columns[column]);
                // Counts code points, not bytes: スペクトラム is 6 characters and fits a limit of 12,
                // though it takes 18 bytes in UTF-8.
                const std::size_t length = engine::CodePointCount(view.cells[row][column]);
                if (longest && length > longest) {
                    problems.push_back(view.Where(row, column) + ": " + std::to_string(length) +
                                       " characters, more than the " + std::to_string(longest) + " it is laid out for");
                }
            }
        }
    }
    ExpectNoProblems(problems);
    EXPECT_TRUE(fonts.Unopened().empty()) << fonts.Unopened()[0];
}

// The map is shared by the four rooms, so a text may not recur in another room or language either.
TEST(TextTables, EveryItemTextIsDifferent) {
    std::map<std::string, std::string> seen;  // text -> where it first stands
    Strings problems;
    for (const std::string_view name : {"Room_0", "Room_1", "Room_2", "Room_3"}) {
        const TableView& view = View(name);
        const std::size_t english = *view.Column("EN");
        for (std::size_t row = 0; row < view.cells.size(); ++row) {
            // Column 0 is Item, which holds no text.
            for (std::size_t column = 1; column < view.columns.size(); ++column) {
                const std::string& text = view.cells[row][column];
                if (text.empty()) continue;
                // EN is column 1 and so already in seen: a cell that repeats it yields two
                // problems, this one and the one below.
                if (column != english && text == view.cells[row][english]) {
                    problems.push_back(view.Where(row, column) + ": repeats the English text");
                }
                // emplace leaves an existing entry alone, so each later copy is reported against
                // the place where the text first stood.
                const auto [first, added] = seen.emplace(text, view.Where(row, column));
                if (!added) problems.push_back(view.Where(row, column) + ": the same text as " + first->second);
            }
        }
    }
    ExpectNoProblems(problems);
}

struct QuotedCell {
    std::string_view table;
    std::string_view key;
    std::string_view column;
    std::string_view text;
};

TEST(TextTables, TheTextsTheGameQuotesStandAsQuoted) {
    const QuotedCell quoted[] = {
        {"RoomNames", "Room_0", "EN", "Dadevor Evira"},
        {"RoomNames", "Room_1", "EN", "Crystal Star"},
        {"RoomNames", "Room_2", "EN", "Botanium"},
        {"RoomNames", "Room_3", "EN", "Equinea"},
        {"RoomNames", "Room_0", "FR", "Aqualand"},
        {"RoomNames", "Room_1", "FR", "Cristallia"},
        {"RoomNames", "Room_2", "FR", "Botanium"},
        {"RoomNames", "Room_3", "FR", "Océanica"},
        {"RoomNames", "Room_0", "MY", "Dadevor Evira"},
        {"RoomNames", "Room_1", "MY", "Crystal Star"},
        {"RoomNames", "Room_2", "MY", "Botanium"},
        {"RoomNames", "Room_3", "MY", "Equinea"},
        {"MiniGames", "MiniGame_1", "EN", "HornHoops"},
        {"MiniGames", "MiniGame_1", "SP", "Cuernillos"},
        {"MiniGames", "MiniGame_2", "EN", "Lucky Drop"},
        {"MiniGames", "MiniGame_3", "EN", "Schoot!"},
        {"MiniGames", "MiniGame_4", "EN", "Hoverfish"},
        {"Room_0", "Item_56", "EN", "Make tea. Sit. Meditate."},
        {"Room_1", "Item_27", "EN", "Tetrahedrite increases the chances of adventure by 13%."},
        {"Room_1", "Item_47", "EN", "As close as you will ever get to eating a cloud."},
        {"Room_2", "Item_12", "EN",
         "First find a star that's young and bright and plant your anti-matter spade on the surface using your leg "
         "for support."},
        {"Dog_Names_Room_0", "Skin000", "FR", "Oupsi"},
        {"Dog_Names_Room_0", "Skin000", "CN_Simplified", "皮普"},
        {"Cat_Names", "skin000", "CN_HongKong", "瓜寶"},
        {"Dog_Description_Room_0", "skin000", "EN", "Lost a left sock? It's got 4 left feet."},
        {"Dog_Description_Room_1", "skin008", "EN", "Loves the moon"},
        {"Dog_Description_Room_1", "skin014", "EN", "Likes to be with Spectrum because they contrast"},
        {"Cat_Mementos", "skin000", "EN", "The moment everything started."},
        {"Cat_Mementos", "skin000", "FR", "Là où tout a commencé."},
        {"Cat_Mementos", "skin014", "EN", "Almost got it!"},
        {"Cat_Mementos", "skin014", "SP", "Casi lo alcanzo."},
        {"Cat_Mementos", "skin018", "EN", "Test subject XIX (Nineteen)"},
        {"Cat_Mementos", "skin024", "EN", "The Moon. A peaceful moment."},
    };
    for (const auto& q : quoted) {
        const TableView& view = View(q.table);
        // A key that is not found gives keys.size(), which the next line catches before it is used
        // as an index; ASSERT ends the test there, so later quotes go unchecked.
        const auto row = std::find(view.keys.begin(), view.keys.end(), q.key) - view.keys.begin();
        ASSERT_LT(static_cast<std::size_t>(row), view.keys.size()) << q.table << " " << q.key;
        EXPECT_EQ(view.cells[row][*view.Column(q.column)], q.text) << view.Where(row, *view.Column(q.column));
    }
    // The whole of row 10, in the order of kLanguages13: Prisme is FR, the first Prisma pt_BR and
    // the second ITA.
    const Strings spectrum = {"Spectrum", "Spectrum", "Prisme", "Prisma", "Спектр", "光谱", "斯佩特姆",
                              "スペクトラム", "Spectrum", "Prisma", "스펙트럼", "สเปกตรัม", "Spectrum"};
    EXPECT_EQ(View("Dog_Names_Room_1").cells[10], spectrum);
    // Fourteen cells: REFERENCE under KEY, then string under each of the thirteen languages.
    const Strings type = {"REFERENCE", "string", "string", "string", "string", "string", "string",
                          "string", "string", "string", "string", "string", "string", "string"};
    for (const std::string_view name :
         {"Dog_Description_Room_0", "Dog_Description_Room_1", "Dog_Description_Room_2", "Dog_Description_Room_3"}) {
        EXPECT_EQ(View(name).cells[0], type) << name;
    }
}

TEST(TextTables, PetsGoByTheirEnglishNamesWhereTheGameKeepsThem) {
    // The outer index is the room, the inner index the pet's row in that room's name table. Room 3
    // is left out, since its name rows are expected to be empty.
    const std::vector<Strings> english = {
        {"Vare", "Mana", "Stardust", "Quark", "Midori", "Celeste", "Sucre", "Pots", "Tealight", "Gummy", "Toki", "Ona",
         "Kune", "Paku", "Vaantu"},
        {"Cindy", "Coody", "Dave", "Yune", "Wind", "Namuri", "Riju", "Miir", "Lunette", "Hime", "Spectrum", "Candy",
         "Shakti", "Wave", "Shade"},
        {"Medley", "Truf", "Kumo", "Galaxine", "Wafu", "Olviria", "Martha", "Carlos", "Gerin", "Pikopen", "Citrus",
         "Rangey", "Stras", "Suaft", "Mentita"},
    };
    const std::set<std::string> spanishAsEnglishInRoom2 = {"Kumo", "Galaxine", "Wafu", "Olviria", "Carlos", "Gerin", "Mentita"};
    for (std::size_t room = 0; room < english.size(); ++room) {
        const TableView& names = View("Dog_Names_Room_" + std::to_string(room));
        const TableView& descriptions = View("Dog_Description_Room_" + std::to_string(room));
        for (std::size_t pet = 0; pet < english[room].size(); ++pet) {
            const std::string& name = english[room][pet];
            const auto& cells = names.cells[pet];
            EXPECT_EQ(cells[*names.Column("EN")], name) << names.Where(pet, 0);
            EXPECT_EQ(cells[*names.Column("GER")], name) << names.Where(pet, *names.Column("GER"));
            EXPECT_EQ(cells[*names.Column("MY")], name) << names.Where(pet, *names.Column("MY"));
            // In rooms 0 and 1 Spanish must equal English. In room 2 that holds for the listed
            // names only, and the comparison works both ways: Kumo must stay the same in Spanish,
            // and Medley must differ.
            const bool spanishKeepsIt = room < 2 || spanishAsEnglishInRoom2.contains(name);
            EXPECT_EQ(cells[*names.Column("SP")] == name, spanishKeepsIt) << names.Where(pet, *names.Column("SP"));
            // The TYPE row shifts descriptions by one, so pet 0 is row 1 there; its KEY cell
            // repeats the English name.
            EXPECT_EQ(descriptions.cells[pet + 1][0], name) << descriptions.Where(pet + 1, 0);
        }
    }

    // Position is the skin number: XIX is at index 18, that is skin018.
    const Strings walking = {"Guapo",  "Sandi",   "Yin",    "Yang",      "Tori",  "Cleo",   "Quibble", "Bowtie",
                             "Ghost",  "Matú",    "Tigrito", "Cubo",     "Rábano", "Salem", "Jacques", "John",
                             "Nube",   "Almalinda", "XIX",  "Sakura",    "Snooze", "Glue",  "Rue",     "Pixel",
                             "Chester", "Nestor", "Cheto",  "Carbono",   "Papu",  "Zarvik", "Risotto"};
    const TableView& cats = View("Cat_Names");
    for (std::size_t pet = 0; pet < walking.size(); ++pet) {
        EXPECT_EQ(cats.cells[pet][*cats.Column("EN")], walking[pet]) << cats.Where(pet, 0);
        EXPECT_EQ(cats.cells[pet][*cats.Column("SP")], walking[pet]) << cats.Where(pet, 1);
    }
    // Both sheets must agree in each cell and language, so a change to one has to be made in the
    // other.
    EXPECT_EQ(View("Cat_Names_Room_0").cells, cats.cells);
}

}  // namespace
