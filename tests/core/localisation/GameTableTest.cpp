/*
 * Checks the game's text table against lists written out here: its keys and their order, lookup by
 * id, key and number, the exact wording of twelve rows, and the quality of the cells in thirteen
 * columns. The lists are the reference, so adding, renaming or moving a row in the table means
 * changing them too. English is the first column and serves as the yardstick for line breaks, tags
 * and untranslated text. The last test gathers its findings over the whole table before it reports
 * them, so one run shows them all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Log.h"
#include "engine/util/Utf8.h"
#include "texts/Game.h"
#include "texts/TableView.h"
#include "texts/TextChecks.h"

namespace {

// A key's position, counted from 0, is its row number and must equal its rowIds value: General_Yes
// stands at 72. Spelling and case are part of the key, so Notiications_ComeBack_1 is the key as
// written, and the same name spelt "Notifications" is expected to find nothing.
constexpr std::array<std::string_view, 136> kKeys{
    "Tutorial_4", "Tutorial_5", "Tutorial_6", "Tutorial_7", "Tutorial_8", "Tutorial_9", "Tutorial_10",
    "Tutorial_12", "bio_select", "golden_cat", "new_cat", "tutorial_mood", "Tutorial_boutique",
    "Items_Complete", "welcome_new_room", "Cats_complete", "explain_room_system", "new_look",
    "new_look_share2", "new_look_share3", "new_look_share4", "special_offer_welcome", "new_look_text1",
    "new_look_text2", "new_look_text3", "UI_Album_Name", "UI_Album_Catalog", "UI_Album_Inventory",
    "UI_Album_Shop", "UI_Album_NewCat", "UI_Album_Settings", "UI_Album_Screenshot", "UI_Album_MiniGames",
    "UI_Rooms_Go", "UI_Settings_Languages", "UI_Settings_Notifications", "UI_Settings_Volume",
    "UI_Safe_TextBox", "UI_Safe_Text", "UI_Safe_Text2", "UI_RozIza_Time", "UI_RozIza_DailyReward",
    "UI_RateMe_Text", "UI_RateMe_Yes", "UI_RateMe_No", "UI_RateMe_Later", "UI_Confirmation_Text_Bell",
    "UI_LeavingApp_Text", "UI_Boutique", "Share_Cat_1", "Share_Cat_2", "Share_Cat_3", "Share_Item_1",
    "Share_Item_2", "Share_Item_3", "Share_Room_1", "Notifications_cats_singular",
    "Notifications_cats_plural", "Notifications_1", "Notifications_2", "Notifications_3", "Notifications_4",
    "Notifications_5", "Notiications_ComeBack_1", "Notiications_ComeBack_2", "Notiications_ComeBack_3",
    "Notifications_RozIza", "Notifications_ForgotToSendDog", "General_Free", "General_Gems", "General_Ok",
    "General_Share", "General_Yes", "General_No", "General_ComingSoon", "General_And", "General_DealEnds",
    "General_Dismiss", "General_Days", "General_Hours", "General_Seconds", "General_Minutes",
    "General_ShortDays", "General_ShortHours", "General_ShortMinutes", "General_ShortSeconds", "General_Buy",
    "General_Ready", "General_OutOfStock", "General_NoStuff", "CloudSave_SaveExists", "CloudSave_Device",
    "CloudSave_Cloud", "CloudSave_UseDevice", "CloudSave_UseCloud", "CloudSave_PlayOffline",
    "CloudSave_Title", "CloudSave_Explanation", "CloudSave_ChangeMind", "CloudSave_Error", "CloudSave_Using",
    "CloudSave_NotUsing", "offerwall_exit", "offerwall_success", "free_gems", "Dog_Act_Treat", "Dog_Act_Pet",
    "Dog_Act_Wash", "Dog_Act_Dress", "Dog_Act_Selfie", "Dog_Act_Play", "Dog_Act_Go", "share_get",
    "settings_sound", "General_Premium", "General_HalfOFF", "General_UltimateDeal", "General_NewDeals",
    "General_FollowUs", "General_LikeUs", "General_Ad", "UI_Shop_NewDealsSunday", "More_Games", "play_btn",
    "General_Survey", "Max_Three_Dogs", "privacy_policy", "Comic_first", "Comic_second", "Comic_third",
    "TapToContinue", "Rate", "Later", "Rate_HelpUs", "Rate_Explanation", "Rate_DontAsk",
};

// The position here is the index passed to GetStringDataByIndex, so a column that is added or
// moved in the table must be added or moved here and in the fixed rows as well.
constexpr std::array<std::string_view, 13> kColumns{"EN", "SP", "FR", "pt_BR", "RU", "CN_Simplified", "CN_Taiwan",
                                                    "JPN", "GER", "ITA", "KOR", "THAI", "MY"};

// The rows that callers compose with other values or compare against, fixed in every column.
struct FixedRow {
    std::string_view key;
    // One text for each entry of kColumns in the same order: index 0 is EN and index 10 is KOR.
    std::array<std::string_view, 13> cells;
};
// These are compared byte for byte, so case, full stops and inner spaces count: "дн." without its
// stop would fail.
const std::array<FixedRow, 12> kFixedRows{{
    {"General_Yes", {"Yes", "Sí", "Oui", "Sim", "Да", "是", "是", "はい", "Ja", "Sì", "예", "ใช่", "Ya"}},
    {"General_No", {"No", "No", "Non", "Não", "Нет", "否", "否", "いいえ", "Nein", "No", "아니요", "ไม่", "Tidak"}},
    {"General_Ok", {"Ok", "Ok", "OK", "Ok", "ОК", "确定", "好", "OK", "OK", "Ok", "확인", "ตกลง", "Ok"}},
    {"General_And", {"and", "y", "et", "e", "и", "和", "和", "と", "und", "e", "및", "และ", "dan"}},
    {"General_Free", {"FREE", "GRATIS", "GRATUIT", "GRÁTIS", "БЕСПЛАТНО", "免费", "免費", "無料", "GRATIS", "GRATIS",
                      "무료", "ฟรี", "PERCUMA"}},
    {"General_ShortDays", {"d", "d", "j", "d", "дн.", "天", "天", "日", "T", "g", "일", "วัน", "h"}},
    {"General_ShortHours", {"h", "h", "h", "h", "ч.", "时", "時", "時", "h", "h", "시간", "ชม.", "j"}},
    {"General_ShortMinutes", {"m", "m", "m", "m", "мин.", "分", "分", "分", "m", "m", "분", "นาที", "m"}},
    {"General_ShortSeconds", {"s", "s", "s", "s", "сек.", "秒", "秒", "秒", "s", "s", "초", "วินาที", "s"}},
    {"Notifications_cats_singular", {"is back!", "¡Está de vuelta!", "est de retour !", "voltou!", "возвращается!",
                                     "回来了！", "回來了！", "が帰ってきたよ！", "ist zurück!", "è tornato!",
                                     "이(가) 돌아왔어요!", "กลับมาแล้ว!", "sudah kembali!"}},
    {"Notifications_cats_plural", {"are back!", "¡Están de vuelta!", "sont de retour !", "voltaram!", "возвращаются!",
                                   "回来了！", "回來了！", "が帰ってきたよ！", "sind zurück!", "sono tornati!",
                                   "이(가) 돌아왔어요!", "กลับมาแล้ว!", "sudah kembali!"}},
    {"UI_Album_Name", {"Album", "Álbum", "Album", "Álbum", "Альбом", "相册", "相簿", "アルバム", "Album", "Album",
                       "사진첩", "อัลบั้ม", "Album"}},
}};

bool IsFixed(std::string_view key) {
    return std::any_of(kFixedRows.begin(), kFixedRows.end(), [&](const FixedRow& row) { return row.key == key; });
}

// The row is used without a null check, so the id must be one the table holds.
std::string CellOf(Game::rowIds id, std::string_view column) { return Game::Instance().GetRow(id)->GetStringData(column); }

// Rich-text tags of a text in order ("<sprite=29>"), and the text as the font draws it.
std::vector<std::string> TagsOf(const std::string& text) {
    // Angle brackets are excluded inside a tag, so "<b><i>" yields two tags rather than one. Being
    // static, the pattern is compiled once and not again for each cell.
    static const std::regex tag("<[^<>]*>");
    std::vector<std::string> tags;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        tags.push_back(it->str());
    }
    return tags;
}
std::string Drawn(const std::string& text) {
    // The letters inside a tag are instructions, not glyphs, and must not be looked up in the
    // fonts.
    std::string drawn = std::regex_replace(text, std::regex("<[^<>]*>"), "");
    // A line break has no glyph either; left in, it could be reported as missing.
    std::erase(drawn, '\n');
    return drawn;
}

// French sets a no-break space before ! ? : ; % and », after «; "?!" needs it once.
bool FrenchSpacingHolds(const std::u32string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // 0 stands for nothing before, so a text that begins with one of these marks fails.
        const char32_t before = i > 0 ? text[i - 1] : 0;
        if (std::u32string_view(U"!?:;%»").find(text[i]) != std::u32string_view::npos) {
            // In "Quoi ?!" the "?" needs U+00A0 before it, and the "!" then passes because it
            // follows "?". This covers ! and ? alone: a second ":" in a row would still need its
            // own space.
            const bool inRun = (text[i] == U'!' || text[i] == U'?') && (before == U'!' || before == U'?');
            if (before != U'\u00A0' && !inRun) return false;
        }
        // A « at the very end fails too, as no space follows it.
        if (text[i] == U'«' && (i + 1 >= text.size() || text[i + 1] != U'\u00A0')) return false;
    }
    return true;
}

TEST(GameTable, HoldsTheRowsInSheetOrderUnderTheirKeys) {
    const Game& game = Game::Instance();
    // Both sizes are asserted before the loop, because it indexes rowNames and kKeys with the same
    // i.
    ASSERT_EQ(game.Rows.size(), kKeys.size());
    ASSERT_EQ(game.rowNames.size(), kKeys.size());
    for (std::size_t i = 0; i < kKeys.size(); ++i) EXPECT_EQ(game.rowNames[i], kKeys[i]) << "row " << i;
    // Sample ids catch an enumeration that has drifted from the key list; 135 is the last of the
    // 136 rows.
    EXPECT_EQ(static_cast<int>(Game::rowIds::General_Yes), 72);
    EXPECT_EQ(static_cast<int>(Game::rowIds::Notiications_ComeBack_1), 63);
    EXPECT_EQ(static_cast<int>(Game::rowIds::Rate_DontAsk), 135);
    EXPECT_EQ(game.Rows.back().Length(), 13);
    // Repeated calls must hand back the same table, because tests below compare row pointers taken
    // from separate calls.
    EXPECT_EQ(&Game::Instance(), &game);
}

TEST(GameTable, ARowIsTheSameByIdAndByKey) {
    const GameRow* byId = Game::Instance().GetRow(Game::rowIds::General_Yes);
    // Addresses are compared, not contents: both lookups must lead to the one stored row.
    EXPECT_EQ(byId, Game::Instance().GetRow("General_Yes"));
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->_KOR, "예");
}

// Four near misses: another spelling, an unknown name, wrong case and a number one past the last
// row. Digits within range do work as a row number, so "135" finds the last row.
TEST(GameTable, KeysThatNameNoRowAreLoggedAndFindNothing) {
    for (const std::string key : {"Notifications_ComeBack_1", "MiniGame_1", "general_yes", "136"}) {
        // A fresh capture for each key keeps one key's message from counting for the next.
        engine::LogCapture log;
        EXPECT_EQ(Game::Instance().GetRow(key), nullptr) << key;
        EXPECT_TRUE(log.Contains(key + " is not a member of the rowIds enumeration.")) << key;
    }
    EXPECT_EQ(Game::Instance().GetRow("135"), &Game::Instance().Rows.back());
}

// Exact comparison makes a blank left at either end fail. For the long Tutorial_4 the ending alone
// is compared, which still catches a trailing blank.
TEST(GameTable, StoresTheSheetsPaddedCellsTrimmed) {
    EXPECT_EQ(CellOf(Game::rowIds::Notifications_cats_plural, "EN"), "are back!");
    EXPECT_EQ(CellOf(Game::rowIds::Notifications_cats_singular, "SP"), "¡Está de vuelta!");
    EXPECT_EQ(CellOf(Game::rowIds::UI_RozIza_Time, "EN"), "Daily Reward in:");
    EXPECT_EQ(CellOf(Game::rowIds::UI_LeavingApp_Text, "EN"), "Do you really want to leave?");
    EXPECT_TRUE(CellOf(Game::rowIds::Tutorial_4, "EN").ends_with("Tap Vare to send it out."));
}

TEST(GameTable, TheComposedAndComparedRowsReadAsFixedInEveryColumn) {
    for (const FixedRow& fixed : kFixedRows) {
        const GameRow* row = Game::Instance().GetRow(fixed.key);
        ASSERT_NE(row, nullptr) << fixed.key;
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            // Reading by index also checks the column order: two swapped columns show up wherever
            // their texts differ, such as "Sí" and "Oui".
            EXPECT_EQ(row->GetStringDataByIndex(static_cast<int>(c)), fixed.cells[c]) << fixed.key << " _" << kColumns[c];
        }
    }
}

// What a translator's slip looks like, cell by cell: an empty or padded cell, a stray control
// character or escape, lost paragraphs or tags, French spacing, an untranslated text, a glyph the
// column's fonts cannot draw.
TEST(GameTable, EveryCellIsATranslationItsFontsCanDraw) {
    const TableView table = ViewOf<Game>("Game");
    FontCoverage fonts;
    std::vector<std::string> problems;
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        const std::string& english = table.cells[r][0];
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const std::string& cell = table.cells[r][c];
            const std::string& column = table.columns[c];
            // Puts the cell's place in front of a finding, so the checks below need to say just
            // what is wrong.
            const auto problem = [&](const std::string& what) { problems.push_back(table.Where(r, c) + ": " + what); };
            if (cell.empty()) {
                problem("empty");
                // Comparing an empty cell with the English one could add further findings that
                // hide the real cause.
                continue;
            }
            if (engine::Trim(cell) != cell) problem("white space around the text");
            if (cell.find("  ") != std::string::npos) problem("two blanks in a row");
            if (cell.find('\\') != std::string::npos) problem("a backslash (a broken escape?)");
            // The text is decoded first because a single byte of a longer character means nothing
            // alone; a broken sequence shows up as the replacement character.
            for (const char32_t ch : engine::DecodeUtf8(cell)) {
                // Line breaks are allowed here and counted below, while a tab lies under 0x20 and
                // is reported.
                if ((ch < 0x20 && ch != U'\n') || ch == 0x7F || ch == engine::kReplacementCharacter) {
                    problem("a control character or broken UTF-8");
                }
            }
            // The number of breaks is compared, not their place: a blank line between paragraphs
            // is two breaks, so a cell with one fails.
            if (std::count(cell.begin(), cell.end(), '\n') != std::count(english.begin(), english.end(), '\n')) {
                problem("its line breaks differ from _EN");
            }
            // Order and attributes count: <sprite=29> against <sprite=30> is a difference.
            if (TagsOf(cell) != TagsOf(english)) problem("its rich-text tags differ from _EN");
            // Fixed rows are left out because their French wording is already compared exactly
            // above.
            if (column == "FR" && !IsFixed(table.keys[r]) && !FrenchSpacingHolds(engine::DecodeUtf8(cell))) {
                problem("French needs a no-break space (U+00A0) before ! ? : ; % and », after «");
            }
            // Short texts can rightly be the same in two languages, as "Album" is in German, so
            // this applies above 15 bytes of English.
            if (c > 0 && english.size() > 15 && cell == english) problem("the English text, untranslated");
            for (const char32_t missing : fonts.Missing(column, Drawn(cell))) {
                char name[16];
                // Pads to four hex digits, giving U+0E1F for "ฟ"; even eight digits would fit the
                // buffer.
                std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(missing));
                problem(std::string(name) + " is missing from the " + column + " fonts");
            }
        }
    }
    // The message is built just when the check fails, and then the list has a first entry to read.
    EXPECT_TRUE(fonts.Unopened().empty()) << "fonts not installed (tools/setup.sh): " << fonts.Unopened().front();
    for (const std::string& line : problems) ADD_FAILURE() << line;
}

}  // namespace
