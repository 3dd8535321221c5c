/*
 * Answers text requests in the current language, which is read from the prefs on demand, while the
 * fonts and the material pack are kept in one shared state. A request usually goes from
 * currentLanguage to a LanguageProfile for the column, takes the row from the caller's id, and may
 * pass the cell through BreakLines. SetLanguage is where the language changes: it stores the
 * choice, replaces what was kept for the old language and then tells the listeners, which read
 * everything back through the getters here.
 */
#include "core/localisation/LanguageWizard.h"

#include "core/localisation/LanguageProfile.h"
#include "core/localisation/LineBreaker.h"
#include "core/localisation/SystemLanguage.h"
#include "engine/assets/Resources.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/FontLibrary.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "texts/Cat_Mementos.h"
#include "texts/Cat_Names.h"
#include "texts/Dog_Description_Room_0.h"
#include "texts/Dog_Description_Room_1.h"
#include "texts/Dog_Description_Room_2.h"
#include "texts/Dog_Description_Room_3.h"
#include "texts/Dog_Names_Room_0.h"
#include "texts/Dog_Names_Room_1.h"
#include "texts/Dog_Names_Room_2.h"
#include "texts/Dog_Names_Room_3.h"
#include "texts/Room_0.h"
#include "texts/Room_1.h"
#include "texts/Room_2.h"
#include "texts/Room_3.h"
#include "texts/RoomNames.h"

namespace {

// Holds the integer value of a DeviceLanguage, not a table column.
constexpr const char* kSavedLanguage = "SAVED_LANGUAGE";
// The room selector's pages run one past the last room, to a page that announces more.
constexpr int kRoomCount = 3;
constexpr const char* kMissingNames = "YOU SHOULD ADD THE NAMES AT THE LANGUAGE WIZARD!!";

struct WizardState {
    std::shared_ptr<engine::Font> currentFont;
    // Describes currentFont as it was picked. SetLanguage stores the new language first and still
    // needs the old font's name afterwards, which the profile could no longer give.
    FontChoice currentFontChoice;
    std::shared_ptr<FontMaterialPack> materialPack;
    // Left alone by SetLanguage, since it does not depend on the language.
    std::shared_ptr<engine::Font> mainFont;
    // The last warning about the stored language, so a bad value is reported once, not on every text.
    std::string lastWarning;
};

// The first call also registers a reset hook, once, through the second static's initialiser. A
// reset assigns a fresh state, dropping the fonts, the pack and the remembered warning together.
WizardState& State() {
    static WizardState state;
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { state = WizardState{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

const LanguageProfile& Current() { return LanguageProfile::Of(LanguageWizard::currentLanguage()); }

std::string FontFolder(const FontChoice& font) { return "TmProFonts/" + std::string(font.directory) + "/"; }

// The cell of a row by position. Callers pass ids of existing rooms, pets and mementos; any other
// id is a warning and the empty text.
template <class Table>
std::string CellAt(const Table& table, std::string_view tableName, int row, int column) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (row < 0 || static_cast<std::size_t>(row) >= table.Rows.size()) {
        engine::Log::Warning("LanguageWizard: " + std::string(tableName) + " has no row " + std::to_string(row));
        return {};
    }
    return table.Rows[static_cast<std::size_t>(row)].GetStringDataByIndex(column);
}

template <class Table>
std::string ItemText(const Table& table, int id) {
    // Unlike CellAt, an unknown id gives a readable text that names the id, and logs nothing.
    if (id < 0 || static_cast<std::size_t>(id) >= table.Rows.size()) return "Missing id description: " + std::to_string(id);
    // Position 0 is the item column, which holds no text.
    return LanguageWizard::BreakLines(
        table.Rows[static_cast<std::size_t>(id)].GetStringDataByIndex(LanguageWizard::GetCurrentLanguageID() + 1));
}

// Pet 0 in English reads row 1, column 1: both positions are shifted by one. Unknown rooms in
// GetDogDescription use this too.
std::string DescriptionOfRoom0(int id) {
    return CellAt(Dog_Description_Room_0::Instance(), "Dog_Description_Room_0", id + 1,
                  LanguageWizard::GetCurrentLanguageID() + 1);
}

}  // namespace

// Nothing is cached, so a changed pref counts from the next call. The device's language is used in
// three cases: no stored value, a value of another type than int32, and a number that
// DeviceLanguageOf does not know.
DeviceLanguage LanguageWizard::currentLanguage() {
    engine::PrefStore& prefs = engine::Prefs();
    if (const auto value = prefs.Value(kSavedLanguage)) {
        const auto* stored = std::get_if<std::int32_t>(&*value);
        if (stored) {
            if (const auto language = DeviceLanguageOf(*stored)) return *language;
        }
        std::string warning = std::string(kSavedLanguage) +
                              (stored ? " holds " + std::to_string(*stored) + ", which names no language"
                                      : " holds no number") +
                              "; the device's language is used";
        WizardState& state = State();
        if (state.lastWarning != warning) {
            engine::Log::Warning(warning);
            state.lastWarning = std::move(warning);
        }
    }
    return SystemLanguage::Current();
}

void LanguageWizard::SetLanguage(DeviceLanguage LanguageID) {
    // A cast can put any integer into the enum, so the value is checked before it is stored. A
    // refused one leaves the prefs, the font and the labels untouched.
    if (!DeviceLanguageOf(static_cast<std::int32_t>(LanguageID))) {
        engine::Log::Warning("LanguageWizard.SetLanguage: " + std::to_string(static_cast<std::int32_t>(LanguageID)) +
                             " names no language; the language stays as it is");
        return;
    }
    // Stored first, because the pack path below and the listeners ask currentLanguage, which reads
    // this pref.
    engine::Prefs().SetInt(kSavedLanguage, static_cast<std::int32_t>(LanguageID));
    WizardState& state = State();
    // A bad value met after this is reported again, even if it equals an earlier one.
    state.lastWarning.clear();
    if (state.currentFont) {
        engine::Log::Info(std::string(state.currentFontChoice.assetName));
        // The main font stays for the labels that use it as such; another language's pack goes
        // from the cache. Labels keep their own references, so nothing they draw with is freed.
        if (state.currentFontChoice.assetName != LanguageProfile::MainFont().assetName && state.materialPack) {
            engine::Resources::Unload(state.materialPack);
        }
        // With the font emptied, the next CurrentFont call picks the new language's.
        state.currentFont.reset();
    }
    // Replaced before the event, so no listener is handed the old pack. If the load gives null,
    // MaterialPack tries again when asked.
    state.materialPack = engine::Resources::Load<FontMaterialPack>(GetResourcesFontPackPath());
    // Must stay last: the labels repaint inside this call. Choosing the current language again
    // also gets here and repaints them.
    LanguageChanged();
}

int LanguageWizard::GetCurrentLanguageID() { return GetLanguageID(currentLanguage()); }

int LanguageWizard::GetLanguageID(DeviceLanguage language) {
    return static_cast<int>(LanguageProfile::Of(language).number);
}

// Goes by name: the language's name is looked up among the e_languageNmbr names. One without a
// namesake gets 0, the English column.
int LanguageWizard::GetLanguageITT(DeviceLanguage value) {
    const auto number = LanguageNumberNamed(DeviceLanguageName(value));
    return number ? static_cast<int>(*number) : 0;
}

// Compares the device's language, not the stored choice, with the list by exact value.
bool LanguageWizard::IsSystemLanguageSupported() {
    const DeviceLanguage device = SystemLanguage::Current();
    for (const DeviceLanguage supported : supportedLanguages) {
        if (supported == device) return true;
    }
    return false;
}

std::shared_ptr<engine::Font> LanguageWizard::CurrentFont() {
    WizardState& state = State();
    if (!state.currentFont) {
        // Noted together with the font, so the two stay a pair until SetLanguage reads them.
        state.currentFontChoice = Current().font;
        state.currentFont = engine::FontLibrary::ForLanguage(state.currentFontChoice.libraryLanguage);
    }
    return state.currentFont;
}

std::shared_ptr<FontMaterialPack> LanguageWizard::MaterialPack() {
    WizardState& state = State();
    if (!state.materialPack) state.materialPack = engine::Resources::Load<FontMaterialPack>(GetResourcesFontPackPath());
    return state.materialPack;
}

std::shared_ptr<engine::Font> LanguageWizard::MainFont() {
    WizardState& state = State();
    if (!state.mainFont) state.mainFont = engine::FontLibrary::ForLanguage(LanguageProfile::MainFont().libraryLanguage);
    return state.mainFont;
}

// Korean, for example, gives "TmProFonts/Korean/Typo_DodamM SDF".
std::string LanguageWizard::GetResourcesFontPath() {
    const FontChoice& font = Current().font;
    return FontFolder(font) + std::string(font.assetName);
}

// Languages drawn from one folder share a pack: Spanish and German both give
// "TmProFonts/MainFont/MaterialPack".
std::string LanguageWizard::GetResourcesFontPackPath() { return FontFolder(Current().font) + "MaterialPack"; }

std::string LanguageWizard::GetGameText(Game::rowIds id) {
    const GameRow* row = Game::Instance().GetRow(id);
    return row ? BreakLines(row->GetStringDataByIndex(Current().interfaceColumn)) : std::string();
}

// Differs from the overload above only in finding the row by its string key, the form in which
// LanguageLocalize holds it.
std::string LanguageWizard::GetGameText(std::string_view id) {
    const GameRow* row = Game::Instance().GetRow(id);
    return row ? BreakLines(row->GetStringDataByIndex(Current().interfaceColumn)) : std::string();
}

std::string LanguageWizard::GetGameRoomName(int id) {
    if (id == kRoomCount) return "???";
    return CellAt(RoomNames::Instance(), "RoomNames", id, Current().interfaceColumn);
}

std::string LanguageWizard::GetItemDescription(int id, int room) {
    switch (room) {
        case 0: return ItemText(Room_0::Instance(), id);
        case 1: return ItemText(Room_1::Instance(), id);
        case 2: return ItemText(Room_2::Instance(), id);
        case 3: return ItemText(Room_3::Instance(), id);
        // An unknown room gives this fixed sentence without a warning, unlike the pet names and
        // descriptions.
        default: return "Cute cats am I right?";
    }
}

std::string LanguageWizard::GetDogName(int id, int room) {
    // A name given by the player wins in every language. Pet 4 of room 2 has the key
    // "DOGCUSTOMNAME_4Room_2"; a changed format would no longer find names saved under it.
    const std::string customKey = "DOGCUSTOMNAME_" + std::to_string(id) + "Room_" + std::to_string(room);
    if (engine::Prefs().HasKey(customKey)) return engine::Prefs().GetString(customKey);
    // The name tables are read without the shift of the descriptions: pet 0 is row 0 and English
    // is column 0.
    const int column = GetLanguageITT(currentLanguage());
    switch (room) {
        // Room 0 leaves the switch for the return below, and an unknown room ends there too, after
        // its warning.
        case 0: break;
        case 1: return CellAt(Dog_Names_Room_1::Instance(), "Dog_Names_Room_1", id, column);
        case 2: return CellAt(Dog_Names_Room_2::Instance(), "Dog_Names_Room_2", id, column);
        case 3: return CellAt(Dog_Names_Room_3::Instance(), "Dog_Names_Room_3", id, column);
        default: engine::Log::Warning(kMissingNames);
    }
    return CellAt(Dog_Names_Room_0::Instance(), "Dog_Names_Room_0", id, column);
}

std::string LanguageWizard::GetDogDescription(int id, int room) {
    // Row 0 is the sheet's type header and column 0 the pet's English name.
    const int column = GetCurrentLanguageID() + 1;
    switch (room) {
        case 0: return BreakLines(DescriptionOfRoom0(id));
        case 1: return BreakLines(CellAt(Dog_Description_Room_1::Instance(), "Dog_Description_Room_1", id + 1, column));
        case 2: return BreakLines(CellAt(Dog_Description_Room_2::Instance(), "Dog_Description_Room_2", id + 1, column));
        case 3: return BreakLines(CellAt(Dog_Description_Room_3::Instance(), "Dog_Description_Room_3", id + 1, column));
        default:
            engine::Log::Warning(kMissingNames);
            return DescriptionOfRoom0(id);
    }
}

std::string LanguageWizard::GetCatName(int id) {
    // Keyed by the cat alone, without a room: cat 4 has "CATCUSTOMNAME_4".
    const std::string customKey = "CATCUSTOMNAME_" + std::to_string(id);
    if (engine::Prefs().HasKey(customKey)) return engine::Prefs().GetString(customKey);
    // The cat tables have one column more than the interface table, so Korean reads 11 here and 10
    // there.
    return CellAt(Cat_Names::Instance(), "Cat_Names", id, Current().namedColumn);
}

std::string LanguageWizard::GetMementoDescription(int id) {
    return CellAt(Cat_Mementos::Instance(), "Cat_Mementos", id, Current().namedColumn);
}

// Whether to add breaks goes by the current language, not by the characters in the text.
std::string LanguageWizard::BreakLines(std::string_view rowText) {
    if (!Current().breaksLines) return std::string(rowText);
    return LineBreaker::BreakLines(rowText);
}
