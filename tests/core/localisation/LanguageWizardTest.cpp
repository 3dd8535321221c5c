/*
 * Checks how the wizard settles on a language and turns it into texts, names, fonts and material
 * packs. A number stored under SAVED_LANGUAGE wins, and without a usable one the device's locale
 * decides. The language then picks a column in the text tables, and some lookups pass the cell
 * through the line breaker before returning it. The tests steer this through the fixture: Device
 * sets the locale, Prefs reaches the store, and SetLanguage writes the choice and raises
 * LanguageChanged. Expected texts come partly from the tables and partly from literals, which
 * catch a wrong column that a table lookup alone would repeat.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "LocalisationFixture.h"
#include "core/localisation/LanguageWizard.h"
#include "core/localisation/SystemLanguage.h"
#include "engine/util/Log.h"
#include "texts/Cat_Mementos.h"
#include "texts/Cat_Names.h"
#include "texts/Dog_Description_Room_0.h"
#include "texts/Dog_Names_Room_0.h"
#include "texts/Dog_Names_Room_1.h"
#include "texts/Room_0.h"
#include "texts/Room_2.h"
#include "texts/RoomNames.h"

namespace {

using enum DeviceLanguage;
using Wizard = LanguageWizard;
using Localisation = test::Localisation;

// A Hangul word of 17 syllables: one more than a label's longest unbroken run.
constexpr std::string_view kLongKoreanWord = "가나다라마바사아자차카타파하가나다";

TEST_F(Localisation, AJapaneseDeviceReadsJapaneseUntilThePlayerChoosesKorean) {
    Device("ja", "JP");
    EXPECT_EQ(Wizard::GetGameText(Game::rowIds::General_Yes), "はい");
    EXPECT_EQ(Wizard::GetResourcesFontPath(), "TmProFonts/Japan/Boku2-Bold SDF");
    int raised = 0;
    auto listening = Wizard::LanguageChanged.Connect([&] { ++raised; });

    Wizard::SetLanguage(Korean);

    // The stored number is the enumerator's own value (Korean is 23), not the table column, which
    // is 10 for Korean. Players' stores hold these values, so renumbering the enumeration would
    // change their language.
    EXPECT_EQ(Prefs().GetInt("SAVED_LANGUAGE"), 23);
    EXPECT_EQ(Wizard::currentLanguage(), Korean);
    EXPECT_EQ(Wizard::GetGameText(Game::rowIds::General_Yes), "예");
    EXPECT_EQ(Wizard::GetResourcesFontPath(), "TmProFonts/Korean/Typo_DodamM SDF");
    EXPECT_EQ(raised, 1);
}

// Each language with a column, and a few without: which column each kind of table is read in,
// the column number, the font and whether texts get break opportunities.
struct ColumnCase {
    DeviceLanguage language;
    // The three column names are kept apart because a language may read different columns for
    // different kinds of table; Faroese does.
    std::string_view interfaceColumn;  // interface texts and room names
    std::string_view namedColumn;      // cat names and memento captions
    std::string_view petColumn;        // pet names, descriptions and item texts
    // What GetCurrentLanguageID returns. For Faroese it matches the pet column (5), not the
    // English column of its interface texts.
    int number;
    std::string_view fontPath;
    // True if the wizard's BreakLines changes an overlong word while this language is set.
    bool breaksLines;
};

// Chinese without a region shares the Simplified column. Languages without a column, such as
// Swedish, Dutch and Unknown, fall back to English with number 0. Sharing a column or a font does
// not mean sharing the line breaking: Faroese uses the Chinese font and number 5 but gets no
// breaks, and neither does Japanese.
constexpr ColumnCase kColumnCases[] = {
    {English, "EN", "EN", "EN", 0, "TmProFonts/MainFont/Relay-Bold SDF", false},
    {Spanish, "SP", "SP", "SP", 1, "TmProFonts/MainFont/Relay-Bold SDF", false},
    {French, "FR", "FR", "FR", 2, "TmProFonts/MainFont/Relay-Bold SDF", false},
    {Portuguese, "pt_BR", "pt_BR", "pt_BR", 3, "TmProFonts/MainFont/Relay-Bold SDF", false},
    {Russian, "RU", "RU", "RU", 4, "TmProFonts/Russian/Bitter-Bold SDF", false},
    {Chinese, "CN_Simplified", "CN_Simplified", "CN_Simplified", 5, "TmProFonts/Chinesse/DroidSansFallback SDF", true},
    {ChineseSimplified, "CN_Simplified", "CN_Simplified", "CN_Simplified", 5,
     "TmProFonts/Chinesse/DroidSansFallback SDF", true},
    {ChineseTraditional, "CN_Taiwan", "CN_Taiwan", "CN_Taiwan", 6, "TmProFonts/Chinesse/DroidSansFallback SDF", true},
    {Faroese, "EN", "CN_HongKong", "CN_Simplified", 5, "TmProFonts/Chinesse/DroidSansFallback SDF", false},
    {Japanese, "JPN", "JPN", "JPN", 7, "TmProFonts/Japan/Boku2-Bold SDF", false},
    {German, "GER", "GER", "GER", 8, "TmProFonts/MainFont/Relay-Bold SDF", false},
    {Italian, "ITA", "ITA", "ITA", 9, "TmProFonts/MainFont/Relay-Bold SDF", false},
    {Korean, "KOR", "KOR", "KOR", 10, "TmProFonts/Korean/Typo_DodamM SDF", true},
    {Thai, "THAI", "THAI", "THAI", 11, "TmProFonts/Thai/TH-Kodchasal-Regular SDF", true},
    {Catalan, "MY", "MY", "MY", 12, "TmProFonts/MainFont/Relay-Bold SDF", false},
    {Swedish, "EN", "EN", "EN", 0, "TmProFonts/MainFont/Relay-Bold SDF", false},
    {Dutch, "EN", "EN", "EN", 0, "TmProFonts/MainFont/Relay-Bold SDF", false},
    {Unknown, "EN", "EN", "EN", 0, "TmProFonts/MainFont/Relay-Bold SDF", false},
};

// Walks the whole case table in one process, so each SetLanguage must fully replace the one before
// it; a column or font cached from the last language would fail here. The trace names the
// language, since the expectations themselves do not.
TEST_F(Localisation, EachLanguageReadsItsColumnOfEveryTable) {
    for (const ColumnCase& c : kColumnCases) {
        SCOPED_TRACE(std::string(DeviceLanguageName(c.language)));
        Wizard::SetLanguage(c.language);
        EXPECT_EQ(Wizard::GetCurrentLanguageID(), c.number);
        // The expected side is the bare cell although interface texts go through the line breaker.
        // That holds as long as this text has no run longer than 16 units.
        EXPECT_EQ(Wizard::GetGameText(Game::rowIds::General_Ok),
                  Game::Instance().GetRow(Game::rowIds::General_Ok)->GetStringData(c.interfaceColumn));
        EXPECT_EQ(Wizard::GetGameRoomName(1), RoomNames::Instance().Rows[1].GetStringData(c.interfaceColumn));
        EXPECT_EQ(Wizard::GetCatName(0), Cat_Names::Instance().Rows[0].GetStringData(c.namedColumn));
        EXPECT_EQ(Wizard::GetMementoDescription(0), Cat_Mementos::Instance().Rows[0].GetStringData(c.namedColumn));
        EXPECT_EQ(Wizard::GetDogName(0, 1), Dog_Names_Room_1::Instance().Rows[0].GetStringData(c.petColumn));
        // The description of pet 0 is in row 1: this table is read one row further down than the
        // names, where pet 0 is row 0.
        const std::string description = Dog_Description_Room_0::Instance().Rows[1].GetStringData(c.petColumn);
        // Descriptions and item texts are broken on the way out, so the expected cell goes through
        // the same BreakLines. In a language without breaks it comes back unchanged.
        EXPECT_EQ(Wizard::GetDogDescription(0, 0), Wizard::BreakLines(description));
        EXPECT_EQ(Wizard::GetItemDescription(0, 0),
                  Wizard::BreakLines(Room_0::Instance().Rows[0].GetStringData(c.petColumn)));
        EXPECT_EQ(Wizard::GetResourcesFontPath(), c.fontPath);
        // The equalities above would also hold if breaking were on or off by mistake, because both
        // sides use the same function. This line checks the switch itself.
        EXPECT_EQ(Wizard::BreakLines(kLongKoreanWord) != kLongKoreanWord, c.breaksLines);
    }
}

// Pins the three-way split with literal texts, so it still fails if a column's contents were
// swapped in the tables, which the comparison by column name cannot notice.
TEST_F(Localisation, FaroeseReadsEnglishTextsHongKongNamesAndSimplifiedPetNames) {
    Wizard::SetLanguage(Faroese);
    EXPECT_EQ(Wizard::GetGameText(Game::rowIds::UI_Album_Shop), "Shop");
    EXPECT_EQ(Wizard::GetDogName(0, 0), "皮普");
    EXPECT_EQ(Wizard::GetCatName(0), "瓜寶");
}

// Two separate mappings lead from a language to its column number, and a language added to only
// one of them fails here. The loop covers the values 0 to 42; the next test uses 43 as the first
// number that names no language.
TEST_F(Localisation, BothWaysToTheColumnNumberAgreeForEveryLanguage) {
    for (int number = 0; number <= 42; ++number) {
        const auto language = static_cast<DeviceLanguage>(number);
        EXPECT_EQ(Wizard::GetLanguageID(language), Wizard::GetLanguageITT(language)) << DeviceLanguageName(language);
    }
}

// The number is put straight into the store, past SetLanguage, and is noticed without a restart.
// Two reads follow each change but the warning list must hold exactly one entry, so the warning
// belongs to the stored value and not to the read.
TEST_F(Localisation, AStoredNumberThatNamesNoLanguageIsWarnedOnceAndTheDeviceRules) {
    Device("fr", "FR");
    for (const int stored : {43, -1, 1000}) {
        Prefs().SetInt("SAVED_LANGUAGE", stored);
        engine::LogCapture log;
        EXPECT_EQ(Wizard::currentLanguage(), French) << stored;
        EXPECT_EQ(Wizard::GetGameText(Game::rowIds::General_Yes), "Oui");
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                  std::vector<std::string>{"SAVED_LANGUAGE holds " + std::to_string(stored) +
                                           ", which names no language; the device's language is used"});
    }
    // A value of the wrong type gets its own message, because there is no number to quote. The
    // name of a real language does not help: only a number is accepted, so the French device still
    // decides.
    Prefs().SetString("SAVED_LANGUAGE", "Spanish");
    engine::LogCapture log;
    EXPECT_EQ(Wizard::currentLanguage(), French);
    EXPECT_TRUE(log.Contains("SAVED_LANGUAGE holds no number; the device's language is used"));
}

// The refusal has to come before both the write and the event: the store keeps 34, Spanish's
// number, and listeners hear nothing. The listener is connected after the first SetLanguage so
// that its event is not counted.
TEST_F(Localisation, SetLanguageRefusesANumberOutsideTheEnumeration) {
    Wizard::SetLanguage(Spanish);
    int raised = 0;
    auto listening = Wizard::LanguageChanged.Connect([&] { ++raised; });
    engine::LogCapture log;

    Wizard::SetLanguage(static_cast<DeviceLanguage>(57));

    EXPECT_TRUE(log.Contains("LanguageWizard.SetLanguage: 57 names no language; the language stays as it is"));
    EXPECT_EQ(Prefs().GetInt("SAVED_LANGUAGE"), 34);
    EXPECT_EQ(raised, 0);
}

// The event is raised per call and not merged until the next text lookup, so a listener runs for
// Thai too although no text was ever read in Thai.
TEST_F(Localisation, SettingTheLanguageTwiceWithoutDrawingInBetweenRaisesTwice) {
    int raised = 0;
    auto listening = Wizard::LanguageChanged.Connect([&] { ++raised; });
    Wizard::SetLanguage(Thai);
    Wizard::SetLanguage(German);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Wizard::GetGameText(Game::rowIds::General_No), "Nein");
}

// This overload takes the row's name as text. An unknown name gives an empty string and a logged
// error instead of throwing, and the lookup of a known name afterwards still works.
TEST_F(Localisation, AKeyThatNamesNoRowGivesTheTablesErrorAndNoText) {
    engine::LogCapture log;
    EXPECT_EQ(Wizard::GetGameText("MiniGame_1"), "");
    EXPECT_TRUE(log.Contains("MiniGame_1 is not a member of the rowIds enumeration."));
    EXPECT_EQ(Wizard::GetGameText("new_cat"), "New Mirthhoof");
}

// Three outcomes: an id outside the room's table gives a message with that id, an id inside gives
// the cell, and a room without a table gives one fixed sentence whatever the id. The limit belongs
// to the room: 100 is missing in room 0 but is a row of room 2.
TEST_F(Localisation, ItemTextsOfRoomsAndIdsOutsideTheTables) {
    EXPECT_EQ(Wizard::GetItemDescription(100, 0), "Missing id description: 100");
    EXPECT_EQ(Wizard::GetItemDescription(-1, 0), "Missing id description: -1");
    EXPECT_EQ(Wizard::GetItemDescription(100, 2), std::string(Room_2::Instance().Rows[100]._EN));
    EXPECT_EQ(Wizard::GetItemDescription(99, 2), std::string(Room_2::Instance().Rows[99]._EN));
    EXPECT_EQ(Wizard::GetItemDescription(5, 4), "Cute cats am I right?");
    EXPECT_EQ(Wizard::GetItemDescription(5, -1), "Cute cats am I right?");
}

// The custom name's key joins pet and room, so pet 3 of room 0 is stored under
// DOGCUSTOMNAME_3Room_0 and pet 3 of room 1 keeps its table name. Cats have no room in their key.
TEST_F(Localisation, APetsOwnNameStandsInEveryLanguage) {
    Prefs().SetString("DOGCUSTOMNAME_3Room_0", "Sparkle");
    for (const DeviceLanguage language : {English, Japanese, Faroese, Thai, Catalan}) {
        Wizard::SetLanguage(language);
        EXPECT_EQ(Wizard::GetDogName(3, 0), "Sparkle");
        EXPECT_EQ(Wizard::GetDogName(3, 1), Dog_Names_Room_1::Instance().Rows[3].GetStringDataByIndex(
                                                Wizard::GetCurrentLanguageID()));
    }
    Prefs().SetString("CATCUSTOMNAME_2", "Noodle");
    EXPECT_EQ(Wizard::GetCatName(2), "Noodle");
}

// Both lookups fall back to room 0 and each logs its own warning, hence two equal entries per
// room. The description again comes from one row below the pet's number: pet 2, row 3.
TEST_F(Localisation, RoomsWithoutTablesAnswerWithRoomZeroAndAWarning) {
    Wizard::SetLanguage(Korean);
    for (const int room : {4, -1}) {
        engine::LogCapture log;
        EXPECT_EQ(Wizard::GetDogName(2, room), std::string(Dog_Names_Room_0::Instance().Rows[2]._KOR));
        // Room 0's description as it stands: no break opportunities for the stray room.
        EXPECT_EQ(Wizard::GetDogDescription(2, room), std::string(Dog_Description_Room_0::Instance().Rows[3]._KOR));
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                  (std::vector<std::string>(2, "YOU SHOULD ADD THE NAMES AT THE LANGUAGE WIZARD!!")));
    }
}

// Room 3 is the last page and has a placeholder for a name. An index past the table, such as 9,
// gives an empty text and a log entry, so callers need no range check of their own.
TEST_F(Localisation, RoomNamesEndWithTheAnnouncementPage) {
    EXPECT_EQ(Wizard::GetGameRoomName(3), "???");
    EXPECT_EQ(Wizard::GetGameRoomName(0), "Dadevor Evira");
    Wizard::SetLanguage(French);
    EXPECT_EQ(Wizard::GetGameRoomName(0), "Aqualand");
    engine::LogCapture log;
    EXPECT_EQ(Wizard::GetGameRoomName(9), "");
    EXPECT_TRUE(log.Contains("LanguageWizard: RoomNames has no row 9"));
}

TEST_F(Localisation, TheOlderMementoRevealHasFixedMessages) {
    EXPECT_EQ(Wizard::GetRandomMementoMessage(), "NO MEMENTO MESSAGE");
    EXPECT_EQ(Wizard::GetRandomFinalMementoMessage(), "NO MEMENTO MESSAGE 2!!");
}

struct LocaleCase {
    const char* language;
    const char* country;
    DeviceLanguage expected;
};

// For Chinese the country decides: TW and HK give Traditional, CN and SG Simplified, and no
// country the plain Chinese value. Case does not matter ("ZH", "tw"). The old code "iw" still
// means Hebrew, Serbian maps to the joint Serbo-Croatian value, and an unknown or empty code gives
// Unknown.
TEST_F(Localisation, TheDevicesLocaleNamesItsLanguage) {
    constexpr LocaleCase cases[] = {
        {"en", "GB", English},          {"es", "MX", Spanish},          {"pt", "BR", Portuguese},
        {"zh", "TW", ChineseTraditional}, {"zh", "HK", ChineseTraditional}, {"zh", "CN", ChineseSimplified},
        {"zh", "SG", ChineseSimplified}, {"zh", "", Chinese},           {"ZH", "tw", ChineseTraditional},
        {"nb", "NO", Norwegian},        {"iw", "", Hebrew},             {"sr", "RS", SerboCroatian},
        {"fo", "FO", Faroese},          {"ca", "ES", Catalan},          {"th", "TH", Thai},
        {"xx", "", Unknown},            {"", "", Unknown},
    };
    for (const LocaleCase& c : cases) {
        Device(c.language, c.country);
        EXPECT_EQ(SystemLanguage::Current(), c.expected) << c.language << "_" << c.country;
    }
}

// The answer follows the device's locale alone, so choosing English on a Catalan device does not
// change it. Having a text column is not what counts either: Catalan and Simplified Chinese both
// have one and both answer false.
TEST_F(Localisation, SupportIsADeviceMatterNotAChoice) {
    Device("ja", "JP");
    EXPECT_TRUE(Wizard::IsSystemLanguageSupported());
    Device("ca", "ES");
    Wizard::SetLanguage(English);
    EXPECT_FALSE(Wizard::IsSystemLanguageSupported());
    Device("zh", "CN");
    EXPECT_FALSE(Wizard::IsSystemLanguageSupported());
}

}  // namespace

namespace {

// One log capture spans all the languages, so a "not found" message during any of the switches
// fails the test at the end. The first check is an ASSERT because the next line dereferences the
// pack.
TEST_F(Localisation, EveryLanguageFindsTheGamesMaterialPack) {
    engine::LogCapture log;
    for (DeviceLanguage language : {English, Russian, ChineseSimplified, ChineseTraditional, Japanese, Korean, Thai}) {
        Wizard::SetLanguage(language);
        ASSERT_NE(Wizard::MaterialPack(), nullptr) << Wizard::GetResourcesFontPackPath();
        EXPECT_NE(Wizard::MaterialPack()->GetMaterial(1), nullptr);
    }
    EXPECT_FALSE(log.ContainsPart("not found"));
}

}  // namespace
