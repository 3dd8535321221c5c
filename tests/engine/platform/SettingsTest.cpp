/*
 * Tests how a JSON file is laid over the built-in settings, where that file and the user's picture
 * folder are found, and what may reach the log. A default-constructed Settings is the measure for
 * values that must stay as they were. An unusable file costs one warning, a single bad value one
 * warning that names its key but not its content. The folder tests steer the result through HOME
 * and XDG_CONFIG_HOME, so both are set before the paths are asked for.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UserFolders.h"
#include "engine/util/Log.h"

using namespace engine;

namespace {

// Compares field by field: a field added to Settings must be added here as well, or a change to it
// goes unnoticed by the tests below.
bool SameValues(const Settings& a, const Settings& b) {
    return a.serverBaseUrl == b.serverBaseUrl && a.privacyPageUrl == b.privacyPageUrl && a.appStore == b.appStore &&
           a.storePageAndroid == b.storePageAndroid && a.storePageIos == b.storePageIos &&
           a.adAppKeyAndroid == b.adAppKeyAndroid && a.adAppKeyOther == b.adAppKeyOther &&
           a.developerCodes == b.developerCodes && a.shareWords == b.shareWords;
}

bool AnyLineHolds(const LogCapture& log, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        if (log.ContainsPart(secret)) return true;
    }
    return false;
}

}  // namespace

TEST(Settings, AMissingOrBrokenFileKeepsTheBuiltInValuesWithAWarning) {
    test::TempFolder folder;
    const auto file = folder / "settings.json";
    {
        // The file has not been written yet. The scope ends this capture before the loop starts
        // its own.
        LogCapture log;
        EXPECT_TRUE(SameValues(Settings::Load(file), Settings{}));
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    }
    // Cut-off JSON, valid JSON whose top level is not an object, and an empty file all have to end
    // the same way.
    for (const char* text : {"{ \"server\": ", "[1, 2]", "\"just text\"", ""}) {
        SCOPED_TRACE(text);
        std::ofstream(file) << text;
        LogCapture log;
        EXPECT_TRUE(SameValues(Settings::Load(file), Settings{}));
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    }
}

TEST(Settings, TheFileOverridesWhatItNamesAndNothingOfItReachesTheLog) {
    test::TempFolder folder;
    const auto file = folder / "settings.json";
    // Some sections name only part of their keys: the Android store page, the Android ad key and
    // the other developer codes are left out, so the built-in values must be kept key by key, not
    // section by section.
    std::ofstream(file) << R"({
        "server": { "base_url": "https://promo.mirth.test" },
        "privacy": { "url": "https://mirth.test/privacy-mixed-audience/" },
        "app_store": "amazon",
        "store_pages": { "ios": "https://apps.mirth.test/hoofs" },
        "ads": { "app_key_other": "0badf00d" },
        "developer_codes": { "rate_me": "SecretRateCode" },
        "share_words": [["r1","y1","b1","m1"],["r2","y2","b2","m2"],["r3","y3","b3","m3"],["r4","y4","b4","m4"]]
    })";
    LogCapture log;
    const Settings settings = Settings::Load(file);
    EXPECT_EQ(settings.serverBaseUrl, "https://promo.mirth.test");
    EXPECT_EQ(settings.privacyPageUrl, "https://mirth.test/privacy-mixed-audience/");
    EXPECT_EQ(settings.appStore, AppStore::AmazonAppStore);
    EXPECT_EQ(settings.storePageIos, "https://apps.mirth.test/hoofs");
    EXPECT_EQ(settings.storePageAndroid, "") << "no store page unless the file names one";
    EXPECT_EQ(settings.adAppKeyOther, "0badf00d");
    EXPECT_EQ(settings.adAppKeyAndroid, Settings{}.adAppKeyAndroid);
    EXPECT_EQ(settings.developerCodes.rateMe, "SecretRateCode");
    EXPECT_EQ(settings.developerCodes.unlockEverything, Settings{}.developerCodes.unlockEverything);
    // The last word of the last row, which shows that the 4 x 4 grid was read to its end.
    EXPECT_EQ(settings.shareWords[3][3], "m4");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Settings, AValueOfTheWrongKindKeepsItsBuiltInValueAndIsNamedByKeyOnly) {
    test::TempFolder folder;
    const auto file = folder / "settings.json";
    // Six values, each wrong in its own way: two addresses with another scheme, a number and a
    // list where a string belongs, an unknown store, and a 1 x 1 grid instead of 4 x 4. That makes
    // the six warnings below.
    std::ofstream(file) << R"({
        "server": { "base_url": "ftp://leak.test/secret-path" },
        "store_pages": { "android": "market://leak.test/page" },
        "ads": { "app_key_android": 12345678 },
        "developer_codes": { "item_trips": ["HiddenCode"] },
        "app_store": "HiddenStore",
        "share_words": [["HiddenWord"]]
    })";
    LogCapture log;
    EXPECT_TRUE(SameValues(Settings::Load(file), Settings{}));
    const auto warnings = log.Texts(LogLevel::Warning);
    EXPECT_EQ(warnings.size(), 6u);
    for (const char* key : {"server.base_url", "store_pages.android", "app_key_android", "item_trips", "app_store", "share_words"}) {
        EXPECT_TRUE(log.ContainsPart(key)) << key;
    }
    EXPECT_FALSE(AnyLineHolds(log, {"leak.test", "12345678", "HiddenCode", "HiddenStore", "HiddenWord"}));
}

TEST(Settings, TheFileLivesInTheConfigFolderOrInTheUserDir) {
    test::ScopedEnv home("HOME", "/home/tester");
    {
        test::ScopedEnv config("XDG_CONFIG_HOME", "/etc/xdg-tester");
        EXPECT_EQ(Settings::FilePath("hoofs"), "/etc/xdg-tester/hoofs/settings.json");
        // A given user dir replaces the whole folder, the application name included, even while
        // XDG_CONFIG_HOME is set.
        EXPECT_EQ(Settings::FilePath("hoofs", "/tmp/run1"), "/tmp/run1/settings.json");
    }
    using Value = std::optional<std::string>;
    // The empty optional stands for an unset variable. A relative path is ignored, as the XDG
    // rules ask, so both cases fall back to .config under HOME.
    for (const Value& config : {Value{}, Value{"relative"}}) {
        test::ScopedEnv unset("XDG_CONFIG_HOME", config);
        EXPECT_EQ(Settings::FilePath("hoofs"), "/home/tester/.config/hoofs/settings.json");
    }
}

TEST(UserFolders, PicturesFollowTheUserDirsFile) {
    test::TempFolder folder;
    test::ScopedEnv home("HOME", folder.Path().string());
    test::ScopedEnv config("XDG_CONFIG_HOME", (folder / "config").string());
    std::filesystem::create_directories(folder / "config");
    // $HOME inside the quotes is expanded, an absolute path is taken as it is, and without an
    // entry for pictures the result is Pictures under HOME. Other entries and comment lines are
    // passed over.
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", folder / "Bilder"},
        {"# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", folder / "Pictures"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        std::ofstream(folder / "config" / "user-dirs.dirs") << text;
        EXPECT_EQ(UserFolders::Pictures(), expected);
    }
}
