/*
 * Builds the settings by laying one JSON file over the defaults in the struct. Load parses the
 * whole text first and then takes the settings one at a time, so a bad value costs only its own
 * setting, while a file that does not parse changes nothing. The Read helpers get a target that
 * already holds the built-in value and write to it only once the new value has passed their
 * checks. Problems end in a warning, not in an error for the caller.
 */
#include "engine/platform/Settings.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/UserFolders.h"
#include "engine/platform/WebAddress.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Warnings name the setting, never its value: values may be keys or codes.
void KeepBuiltIn(const char* name, const char* why) {
    Log::Warning(std::string("Settings: ") + name + " " + why + "; the built-in value is used.");
}

// A section of the file, or an empty one when it is missing or not an object.
const Json& Section(const Json& root, const char* name) {
    // Static because a reference to it is returned: the caller goes on reading it after this call
    // ends.
    static const Json none = Json::object();
    const auto it = root.find(name);
    if (it == root.end()) return none;
    if (!it->is_object()) {
        KeepBuiltIn(name, "is not an object");
        return none;
    }
    return *it;
}

void ReadWebAddress(const Json& section, const char* key, const char* name, std::string& target) {
    std::string value = GetString(section, key, target);
    // An empty value passes unchecked, since empty is how an address is switched off: a base_url
    // of "" overrides a built-in one and leaves the game offline.
    if (!value.empty() && !IsWebAddress(value)) {
        KeepBuiltIn(name, "is not an http or https address");
        return;
    }
    target = std::move(value);
}

void ReadAppStore(const Json& root, AppStore& target) {
    const std::string name = GetString(root, "app_store", "");
    // A missing name is normal and keeps the target as it is, without reaching the warning at the
    // end.
    if (name.empty()) return;
    static const std::pair<const char*, AppStore> names[] = {
        {"none", AppStore::None},
        {"google_play", AppStore::GooglePlay},
        {"amazon", AppStore::AmazonAppStore},
        {"apple", AppStore::AppleAppStore},
    };
    for (const auto& [known, store] : names) {
        // The match is exact, case included: "Amazon" falls through to the warning.
        if (name == known) {
            target = store;
            return;
        }
    }
    KeepBuiltIn("app_store", "names no known store");
}

void ReadShareWords(const Json& root, ShareWordPacks& target) {
    const auto packs = root.find("share_words");
    if (packs == root.end()) return;
    // The words are gathered in a copy, so a fault in the last pack cannot leave the target half
    // replaced.
    ShareWordPacks read;
    // Once fits turns false both loops stop, and each size test comes before the indexing it
    // protects: with three packs the loop never starts, so (*packs)[3] is not touched.
    bool fits = packs->is_array() && packs->size() == read.size();
    for (std::size_t p = 0; fits && p < read.size(); ++p) {
        const Json& pack = (*packs)[p];
        fits = pack.is_array() && pack.size() == read[p].size();
        for (std::size_t w = 0; fits && w < read[p].size(); ++w) {
            fits = pack[w].is_string();
            if (fits) read[p][w] = pack[w].get<std::string>();
        }
    }
    if (!fits) {
        KeepBuiltIn("share_words", "is not four packs of four words");
        return;
    }
    target = std::move(read);
}

}  // namespace

std::filesystem::path Settings::FilePath(std::string_view appFolder, const std::filesystem::path& userDir) {
    if (!userDir.empty()) return userDir / "settings.json";
    return UserFolders::ConfigHome() / appFolder / "settings.json";
}

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("Settings: no settings file at " + file.string() +
                     "; the built-in values are used (no server address: the game plays offline).");
        return settings;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The parser's own message quotes the text it stopped at, which may be a key: not logged.
    const auto root = ParseJson(text.str());
    if (!root || !root->is_object()) {
        Log::Warning("Settings: " + file.string() + " is not a JSON object; the built-in values are used.");
        return settings;
    }

    // Section returns a reference into root or to its static empty object, so the references kept
    // below hold as long as root does.
    ReadWebAddress(Section(*root, "server"), "base_url", "server.base_url", settings.serverBaseUrl);
    ReadWebAddress(Section(*root, "privacy"), "url", "privacy.url", settings.privacyPageUrl);
    const Json& storePages = Section(*root, "store_pages");
    ReadWebAddress(storePages, "android", "store_pages.android", settings.storePageAndroid);
    ReadWebAddress(storePages, "ios", "store_pages.ios", settings.storePageIos);
    ReadAppStore(*root, settings.appStore);
    const Json& ads = Section(*root, "ads");
    settings.adAppKeyAndroid = GetString(ads, "app_key_android", settings.adAppKeyAndroid);
    settings.adAppKeyOther = GetString(ads, "app_key_other", settings.adAppKeyOther);
    const Json& codes = Section(*root, "developer_codes");
    DeveloperCodes& c = settings.developerCodes;
    c.unlockEverything = GetString(codes, "unlock_everything", c.unlockEverything);
    c.moreGamesDeal = GetString(codes, "more_games_deal", c.moreGamesDeal);
    c.dailyRewardMoment = GetString(codes, "daily_reward_moment", c.dailyRewardMoment);
    c.itemTrips = GetString(codes, "item_trips", c.itemTrips);
    c.rateMe = GetString(codes, "rate_me", c.rateMe);
    ReadShareWords(*root, settings.shareWords);
    return settings;
}

}  // namespace engine
