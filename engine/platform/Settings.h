#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The app store a build is made for.
enum class AppStore { None, GooglePlay, AmazonAppStore, AppleAppStore };

// Texts that run a developer action when typed into the code field.
struct DeveloperCodes {
    std::string unlockEverything = "PlumKiteRaw";
    std::string moreGamesDeal = "VelvetHornCinderKip";
    std::string dailyRewardMoment = "BrimJoltEx";
    std::string itemTrips = "yOKEbuRt";
    std::string rateMe = "GlUmPoSiTy";
    bool operator==(const DeveloperCodes&) const = default;
};

// The daily share words: four packs, one word per share team (red, yellow, blue, the maker's).
using ShareWordPacks = std::array<std::array<std::string, 4>, 4>;

// Values of the build that may differ per installation, read once at start from one file in the
// user's config folder; whatever the file leaves out keeps the built-in value. Keys, codes and
// words unlock or identify things: nothing here is ever written to the log.
//
//   { "server": { "base_url": "https://..." },       maker's promotion server; empty = offline
//     "privacy": { "url": "https://..." },           the privacy-policy page
//     "store_pages": { "android": "https://...", "ios": "https://..." },   the game's own store pages
//     "app_store": "none" | "google_play" | "amazon" | "apple",
//     "ads": { "app_key_android": "...", "app_key_other": "..." },
//     "developer_codes": { "unlock_everything": "...", "more_games_deal": "...",
//                          "daily_reward_moment": "...", "item_trips": "...", "rate_me": "..." },
//     "share_words": [ ["red", "yellow", "blue", "maker"], ... four packs ] }
struct Settings {
    std::string serverBaseUrl;
    std::string privacyPageUrl;
    // The game's page in each app store, where the rate-me prompt sends the player; empty: none.
    std::string storePageAndroid;
    std::string storePageIos;
    AppStore appStore = AppStore::None;
    std::string adAppKeyAndroid = "c41b7e90";
    std::string adAppKeyOther = "2d7c0b13";
    DeveloperCodes developerCodes;
    ShareWordPacks shareWords = {{
        {"gillA", "gillB", "gillC", "gillH"},
        {"wombatA", "wombatB", "wombatC", "wombatH"},
        {"elkA", "elkB", "elkC", "elkH"},
        {"cobwebA", "cobwebB", "cobwebC", "cobwbH"},
    }};

    // The settings file: <userDir>/settings.json for a --userdir run, else
    // <config home>/<appFolder>/settings.json.
    static std::filesystem::path FilePath(std::string_view appFolder, const std::filesystem::path& userDir = {});
    // The built-in values overlaid with the file's. A missing or unreadable file, or a value of
    // the wrong kind, keeps the built-in values, with a warning.
    static Settings Load(const std::filesystem::path& file);
};

}  // namespace engine
