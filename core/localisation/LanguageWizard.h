#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/localisation/DeviceLanguage.h"
#include "core/localisation/FontMaterialPack.h"
#include "engine/util/Event.h"
#include "texts/Game.h"

namespace engine {
class Font;
}

// Every text the player reads, in the player's language: the language chosen in the settings
// ("SAVED_LANGUAGE"), else the device's. Turns interface ids, items, rooms, pets and mementos into
// the cell of the language's column, supplies the language's font and material pack, and tells
// the labels when the language changes.
class LanguageWizard {
public:
    using LanguageEvent = engine::Event<>;
    // Raised inside SetLanguage, after the change, so every label has redrawn when it returns.
    static inline LanguageEvent LanguageChanged;

    // The languages the game is translated into (the device's language is checked against them).
    static constexpr std::array<DeviceLanguage, 10> supportedLanguages{
        DeviceLanguage::English, DeviceLanguage::Spanish, DeviceLanguage::Japanese, DeviceLanguage::Korean,
        DeviceLanguage::French,  DeviceLanguage::German,  DeviceLanguage::Italian,  DeviceLanguage::Russian,
        DeviceLanguage::Portuguese, DeviceLanguage::Thai,
    };

    // The stored choice, else the device's language. A stored value that names no language is
    // warned about and the device's language used.
    static DeviceLanguage currentLanguage();
    // Stores the language, lets go of the previous language's font and pack, loads the new pack
    // and raises LanguageChanged. A value outside the enumeration is refused with a warning.
    static void SetLanguage(DeviceLanguage LanguageID);

    // Column positions in the thirteen-language tables (English 0 ... Catalan 12), two ways that
    // agree: a fixed table, and the e_languageNmbr member of the language's name (0 for none).
    static int GetCurrentLanguageID();
    static int GetLanguageID(DeviceLanguage language);
    static int GetLanguageITT(DeviceLanguage value);
    static bool IsSystemLanguageSupported();

    // The current language's font, picked on the first read after a change and kept; none while
    // its file is missing (the next read looks again).
    static std::shared_ptr<engine::Font> CurrentFont();
    // The current language's material pack, loaded when none is kept; none while it is missing.
    static std::shared_ptr<FontMaterialPack> MaterialPack();
    // The Latin font, whatever the language (the daily reward slots).
    static std::shared_ptr<engine::Font> MainFont();
    // "TmProFonts/<language folder>/<font>" and "TmProFonts/<language folder>/MaterialPack".
    static std::string GetResourcesFontPath();
    static std::string GetResourcesFontPackPath();

    // An interface text with its break opportunities; the empty string for a key that names no row
    // (after the table's error line).
    static std::string GetGameText(Game::rowIds id);
    static std::string GetGameText(std::string_view id);
    // A room's name; "???" for the page after the last room.
    static std::string GetGameRoomName(int id);
    static std::string GetItemDescription(int id, int room);
    // A pet's name: the one the player gave it, else the table's.
    static std::string GetDogName(int id, int room);
    static std::string GetDogDescription(int id, int room);
    static std::string GetCatName(int id);
    static std::string GetMementoDescription(int id);
    static std::string GetRandomMementoMessage() { return "NO MEMENTO MESSAGE"; }
    static std::string GetRandomFinalMementoMessage() { return "NO MEMENTO MESSAGE 2!!"; }

    // Break opportunities for Chinese, Korean and Thai; any other language's text is returned as it is.
    static std::string BreakLines(std::string_view rowText);
};
