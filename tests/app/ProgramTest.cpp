// The built program, run as a player or a CI job would run it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/FileLock.h"
#include "engine/store/SqlitePrefStore.h"
#include "support/PromoServer.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

// POSIX provides this variable but leaves its declaration to the program that uses it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// What a run left behind. The status stays -1 when the program could not be started or did not
// exit by itself, for example when a signal ended it.
struct Finished {
    int status = -1;
    std::string out, err;
};

// Reads the file byte for byte. A file that cannot be opened gives an empty string, so this can be
// used in failure messages without a check.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProgramTest : public ::testing::Test {
protected:
    // A folder of its own per run, so two runs of the suite side by side never share a save.
    ProgramTest() : folder(scratch.Path()), userDir(folder / "user") {}

    // Each call overwrites the same file, so a test writes its next script only when the earlier
    // run no longer needs the last one. The temporary stream closes within the statement, before a
    // program reads the text.
    fs::path Script(const std::string& text) {
        const fs::path file = folder / "script.txt";
        std::ofstream(file) << text;
        return file;
    }

    // Starts the program with its output in the files "<name>.out" and "<name>.err" of the test's
    // folder, in this process's environment, where `environment` sets NAME=VALUE and drops a bare
    // NAME. The process, or -1.
    pid_t Launch(std::vector<std::string> arguments, std::vector<std::string> environment, const std::string& name,
                 const fs::path& program = MIRTH_PROGRAM) {
        // The program's path serves both as the file to start and as the first argument.
        // posix_spawn does not search PATH, so it has to be a usable path.
        arguments.insert(arguments.begin(), program.string());
        // "SDL_VIDEODRIVER=dummy" gives "SDL_VIDEODRIVER"; a bare name has no "=" and comes back
        // whole.
        auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
        std::vector<char*> envp;
        for (char** e = environ; *e; ++e) {
            // An inherited entry is left out when the test names the same variable. Otherwise the
            // child would get the name twice, and which value counts would be open.
            const bool replaced = std::any_of(environment.begin(), environment.end(),
                                              [&](const std::string& mine) { return nameOf(mine) == nameOf(*e); });
            if (!replaced) envp.push_back(*e);
        }
        // Only entries with a value are added; a bare name has done its work by keeping the
        // inherited one out. The loop goes by reference because envp keeps pointers into these
        // strings, which must live until the spawn.
        for (auto& e : environment) {
            if (e.find('=') != std::string::npos) envp.push_back(e.data());
        }
        // Both arrays end with a null pointer, which is how the new process finds their length.
        envp.push_back(nullptr);
        std::vector<char*> argv;
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        const fs::path out = folder / (name + ".out"), err = folder / (name + ".err");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output and error go to files and not to pipes: Start reads them
        // only after the program has ended, and a full pipe would block the child before that.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        // The error is the return value, with 0 for success.
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // The caller now owns the process and has to wait for it.
        if (spawned == 0) return pid;
        // ASSERT macros cannot be used in a function that returns a value, so the failure is noted
        // and -1 tells the caller to stop.
        ADD_FAILURE() << "cannot start " << argv[0];
        return -1;
    }

    // Runs the program to its end.
    Finished Start(std::vector<std::string> arguments, std::vector<std::string> environment = {},
                   const fs::path& program = MIRTH_PROGRAM) {
        Finished run;
        // Each call writes to the same "run" files, which Launch empties first. Finished holds
        // copies of the text, so an earlier result stays good after the next run.
        const pid_t pid = Launch(std::move(arguments), std::move(environment), "run", program);
        if (pid < 0) return run;
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        // The exit code exists only after a normal exit; a process ended by a signal is reported
        // as -1.
        run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
        run.out = ReadAll(folder / "run.out");
        run.err = ReadAll(folder / "run.err");
        return run;
    }

    // Declared before the paths, because folder is taken from it and userDir from folder while the
    // fixture is built.
    test::TempFolder scratch;
    fs::path folder, userDir;
};

TEST_F(ProgramTest, AScriptRunsHeadlessWithTheStoreInTheUserFolder) {
    const auto script = Script(
        "# first start\n"
        "frames 3\n"
        "seconds 0.5\n"
        "advance 3600\n"
        "pref NotStored\n"
        "pref TrustedClock_BootId\n"
        "quit\n");
    const Finished run = Start({"--headless", "--userdir", userDir.string(), "--seed", "7", "--dev", "--script",
                           script.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // A name that is not stored prints with nothing after the "=". The boot id is checked only up
    // to its "=", as its value differs between machines and may be empty.
    EXPECT_TRUE(run.out.starts_with("NotStored=\nTrustedClock_BootId=")) << run.out;
    EXPECT_TRUE(fs::exists(userDir / "prefs.sqlite3"));

    // What one run stored, the next one reads back from the same folder.
    const std::string bootIdLine = run.out.substr(run.out.find('\n') + 1);
    // Takes the text between "=" and the line's end. For "TrustedClock_BootId=abc" and a newline,
    // the "=" is at 19 and the newline at 23, so 23 - 19 - 1 = 3 characters are kept: "abc".
    const std::string bootId = bootIdLine.substr(bootIdLine.find('=') + 1, bootIdLine.find('\n') - bootIdLine.find('=') - 1);
    // Without an id there is nothing to look for in a second run, so it is skipped.
    if (!bootId.empty()) {
        const Finished again = Start({"--headless", "--userdir", userDir.string(), "--script",
                                 Script("expect-pref TrustedClock_BootId " + bootId + "\nquit\n").string()});
        EXPECT_EQ(again.status, 0) << again.err;
    }
}

// The trip itself is played by the script file whose path the build passes in. Here the exit
// status carries the script's verdict, and the output is searched only for the name of the stored
// item, not for its value.
TEST_F(ProgramTest, ANewPlayersFirstTripPlaysFromStartUpToTheRevealInAScript) {
    const Finished run = Start({"--headless", "--userdir", userDir.string(), "--script", MIRTH_FIRST_TRIPS});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("ItemAtRoom_0="), std::string::npos) << run.out;
}

TEST_F(ProgramTest, TripsTwoToFourBuyAPetFromTheAlbumInASecondRun) {
    const Finished first = Start({"--headless", "--userdir", userDir.string(), "--seed", "7", "--script", MIRTH_FIRST_TRIPS});
    // Fatal, because the second run goes on from the save this one leaves in the same user folder.
    ASSERT_EQ(first.status, 0) << first.err;
    const Finished later = Start({"--headless", "--userdir", userDir.string(), "--seed", "7", "--script", MIRTH_MORE_PETS});
    EXPECT_EQ(later.status, 0) << later.err;
    EXPECT_NE(later.out.find("DogBFDCatalog="), std::string::npos) << later.out;
}

TEST_F(ProgramTest, TheFirstTripsCoinsPayAsTheirIconsLandInAScript) {
    const Finished run = Start({"--headless", "--userdir", userDir.string(), "--script", MIRTH_FIRST_COINS});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("gold="), std::string::npos) << run.out;
}

// A script that runs but finds a wrong value ends with 1, while one that cannot be read ends with
// 2, as the next test shows. The message gives the script's path and the line, here the second.
TEST_F(ProgramTest, AFailedExpectationExitsWithOne) {
    const auto script = Script("frames 1\nexpect-pref Coins 10\n");
    const Finished run = Start({"--headless", "--userdir", userDir.string(), "--script", script.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(script.string() + ":2: expect-pref Coins: expected 10, stored nothing"), std::string::npos)
        << run.err;
}

TEST_F(ProgramTest, ABadScriptExitsWithTwoBeforeAnythingStarts) {
    const auto script = Script("frames 1\n\njump 3\n");
    const Finished run = Start({"--headless", "--userdir", userDir.string(), "--script", script.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(script.string() + ":3: unknown command \"jump\""), std::string::npos) << run.err;
    // The valid first line has not run either: the whole script is read before the store is
    // opened, so no save file appears.
    EXPECT_FALSE(fs::exists(userDir / "prefs.sqlite3"));
}

TEST_F(ProgramTest, ABadCommandLineExitsWithTwoAndTheUsage) {
    // Covers an unknown flag, a bad value and a missing value. Writing out the type of the first
    // entry lets the compiler work out the type of the list; the braces after it have no type of
    // their own.
    for (std::vector<std::string> arguments : {std::vector<std::string>{"--fly"}, {"--frames", "x"}, {"--userdir"}}) {
        const Finished run = Start(arguments);
        EXPECT_EQ(run.status, 2) << arguments[0];
        EXPECT_NE(run.err.find("usage: mirthhoofs"), std::string::npos) << run.err;
    }
}

TEST_F(ProgramTest, AnInstalledGameRunsFromItsPrefixAndIsListedInTheDesktopsMenu) {
    const fs::path prefix = folder / "prefix";
    // Runs CMake's install step on the finished build, with a folder of the test as the prefix, so
    // nothing outside it is needed or changed.
    const Finished install = Start({"--install", MIRTH_BUILD_DIR, "--prefix", prefix.string()}, {}, MIRTH_CMAKE);
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    for (const char* file : {"bin/mirthhoofs", "bin/mirthhoofs-notifier", "share/mirthhoofs/assets/Scenes/Game.json",
                             "share/mirthhoofs/generated/AudioClips/Bell.wav",
                             "share/icons/hicolor/256x256/apps/mirthhoofs.png"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    }
    const std::string entry = ReadAll(prefix / "share/applications/mirthhoofs.desktop");
    EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n")) << entry;
    for (const std::string& line : std::vector<std::string>{"Type=Application", "Name=Mirthhoofs", "Icon=mirthhoofs",
                                   "Exec=\"" + (prefix / "bin/mirthhoofs").string() + "\""}) {
        // The line breaks on both sides make this match whole lines only, so "Name=Mirthhoofs" is
        // not satisfied by a longer key that ends in "Name".
        EXPECT_NE(entry.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << entry;
    }

    // Nothing of the build tree is named to it: it finds its assets under its own prefix.
    const fs::path shot = folder / "installed.png";
    // The two bare names take the asset variables out of the inherited environment. With them set,
    // the program could read the build's assets and the test would pass without the installed
    // ones.
    const Finished run = Start({"--headless", "--userdir", userDir.string(), "--frames", "1", "--screenshot",
                                shot.string()},
                               {"MIRTH_ASSETS", "MIRTH_GENERATED"}, prefix / "bin/mirthhoofs");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Assets from " + (prefix / "share/mirthhoofs/assets").string()), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
    EXPECT_GT(fs::file_size(shot), 0u);
}

// Help that was asked for goes to standard output with status 0, whereas a bad command line puts
// the usage on standard error. The absent save file shows that no game was started.
TEST_F(ProgramTest, HelpPrintsTheUsageAndRunsNothing) {
    const Finished run = Start({"--help", "--userdir", userDir.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("usage: mirthhoofs")) << run.out;
    EXPECT_FALSE(fs::exists(userDir / "prefs.sqlite3"));
}

// The first run ends by its frame limit and must not mention a window. The second leaves out
// --headless and must fail with a message, not fall back to running without a window.
TEST_F(ProgramTest, FramesEndTheRunAndAMissingWindowIsSaid) {
    const Finished headless = Start({"--headless", "--userdir", userDir.string(), "--frames", "30"});
    EXPECT_EQ(headless.status, 0) << headless.err;
    EXPECT_EQ(headless.err.find("No window"), std::string::npos) << headless.err;

    // SDL's dummy video driver stands for a machine with no display.
    const Finished windowed = Start({"--userdir", userDir.string(), "--frames", "3"}, {"SDL_VIDEODRIVER=dummy"});
    EXPECT_EQ(windowed.status, 1) << windowed.err;
    EXPECT_NE(windowed.err.find("There is no display to open the game window on"), std::string::npos)
        << windowed.err;
}

TEST_F(ProgramTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // A path below a regular file can never be written, whatever rights the user running the tests
    // has, which makes the failure certain.
    std::ofstream(folder / "a-file") << "not a folder";
    const std::string unwritable = (folder / "a-file" / "shot.png").string();
    const Finished run = Start({"--headless", "--userdir", userDir.string(), "--frames", "1", "--screenshot", unwritable});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the screenshot could not be written to " + unwritable), std::string::npos) << run.err;

    // The same run with a writable path succeeds, so the status 1 above comes from the screenshot
    // alone.
    const Finished written = Start({"--headless", "--userdir", userDir.string(), "--frames", "1", "--screenshot",
                                    (folder / "shot.png").string()});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(fs::file_size(folder / "shot.png") > 0);
}

TEST_F(ProgramTest, ASecondProgramOnTheSameSaveFolderRefusesToStart) {
    // The first one plays on for a long while: 10,000 seconds of game time.
    const pid_t first = Launch({"--headless", "--userdir", userDir.string(), "--script",
                                Script("seconds 10000\n").string()},
                               {}, "first");
    ASSERT_GT(first, 0);
    const auto lock = userDir / "save.lock";
    // Launch returns before the new program has got as far as locking its folder, so the test
    // looks every 10 ms and gives up after 20 seconds. Starting the second program sooner could
    // let it win the lock.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!engine::FileLock::IsLocked(lock) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(engine::FileLock::IsLocked(lock)) << ReadAll(folder / "first.err");

    // The first program writes to files named "first", so this run's "run" files do not touch its
    // output.
    const Finished second = Start({"--headless", "--userdir", userDir.string(), "--frames", "1"});
    // The first program is stopped before the second one's result is judged, so a failed check
    // does not leave it playing. The wait returns once it has ended, and by then its lock is free
    // for the run below, even though it had no chance to clean up.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("Another Mirthhoofs is already playing from the save folder \"" + userDir.string() +
                              "\"; close it before starting this one."),
              std::string::npos)
        << second.err;

    // With the first one gone, the folder is free again.
    const Finished after = Start({"--headless", "--userdir", userDir.string(), "--frames", "1"});
    EXPECT_EQ(after.status, 0) << after.err;
}

// The maker's server as the stand-in plays it, reached through the settings file of the user folder.
class PromotionProgramTest : public ProgramTest {
protected:
    // Prepares the save directly, with no program running. The store is opened before UseServer is
    // called, since a file stream creates no folders and userDir is only a path until then.
    PromotionProgramTest() {
        // A returning player: the tutorial done, a few coins and gems.
        auto store = engine::SqlitePrefStore::OpenInFolder(userDir);
        for (const char* flag : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"}) {
            store->SetInt(flag, 1);
        }
        store->SetInt("gold", 100);
        store->SetInt("gems", 5);
        UseServer(server->BaseUrl());
    }
    // Replaces the whole settings file, so a test can point the next run at another address. The
    // address is pasted into the JSON as it is and must not contain quotes or backslashes.
    void UseServer(const std::string& baseUrl) {
        std::ofstream(userDir / "settings.json") << R"({ "server": { "base_url": ")" + baseUrl + R"(" } })";
    }
    // The user folder stays the same from call to call, so a second Play goes on from what the
    // first one saved.
    Finished Play(const std::string& script) {
        return Start({"--headless", "--userdir", userDir.string(), "--script", Script(script).string()});
    }

    test::NoProxy noProxy;
    // Held by pointer so that a test can shut the server down halfway with reset().
    std::unique_ptr<test::PromoServer> server = std::make_unique<test::PromoServer>();
};

// The game scene is up and the interstitial has had its wait, its look at the picture and a poll.
constexpr const char* kStartUp = "seconds 9\n";

TEST_F(PromotionProgramTest, AReturningPlayerSeesTheInterstitialAndTheMoreGamesAndTheListIsAskedOnceADay) {
    const Finished first = Play(std::string(kStartUp) +
                                "tap InterstitialClose\n"
                                "tap StoreButton\n"
                                "seconds 1\n"
                                "tap MoreGamesButton\n"
                                "seconds 1\n"
                                "tap MoreGamesNext\n"
                                "quit\n");
    EXPECT_EQ(first.status, 0) << first.err;
    // Exactly one request for the list, while the pictures below are given only a lower bound, as
    // how often each is fetched is not part of this test.
    EXPECT_EQ(server->Count("GET", "/api/game/"), 1u);
    EXPECT_GE(server->Count("GET", "/img/interstitial.png"), 1u);
    EXPECT_GE(server->Count("GET", "/img/icon.png"), 3u) << "the carousel's icons";
    EXPECT_GE(server->Count("GET", "/img/social.png"), 1u) << "the first game's banner";
    for (const auto& request : server->Requests()) EXPECT_FALSE(request.headers.contains("authorization"));

    const Finished again = Play(std::string(kStartUp) + "tap InterstitialClose\nquit\n");
    EXPECT_EQ(again.status, 0) << again.err;
    // The count covers both runs, so still 1 means that the second start did not ask again.
    EXPECT_EQ(server->Count("GET", "/api/game/"), 1u) << "the list of today is kept";

    // With the server gone the kept picture shows.
    server.reset();
    test::ClosedPort gone;
    // Only the address changes; the save folder, with what the earlier runs kept in it, is the
    // same.
    UseServer("http://127.0.0.1:" + std::to_string(gone.Port()));
    const Finished offline = Play(std::string(kStartUp) + "tap InterstitialClose\nquit\n");
    EXPECT_EQ(offline.status, 0) << offline.err;
    EXPECT_NE(offline.err.find("No internet conection or couldn't download the image"), std::string::npos);
}

TEST_F(PromotionProgramTest, ACodeTypedIntoTheCodeWindowPaysItsCoinsAndGemsAndAFailedClaimPaysNothing) {
    const std::string claim = std::string(kStartUp) +
                              "tap InterstitialClose\n"
                              "tap StoreButton\n"
                              "seconds 1\n"
                              "tap CodesButton\n"
                              "seconds 1\n"
                              "tap CodeField\n"
                              "type Summer 2024\n"
                              "frames 2\n"
                              "tap CodeConfirm\n"
                              "seconds 3\n";
    // The player started with 100 gold and 5 gems, so this claim is worth 25 gold and 3 gems.
    const Finished paid = Play(claim + "expect-pref gold 125\nexpect-pref gems 8\nquit\n");
    EXPECT_EQ(paid.status, 0) << paid.err;
    // Fatal, because the lines below take the last request to be this claim.
    ASSERT_EQ(server->Count("POST", "/api/claimV2/"), 1u);
    const auto posted = server->Requests().back();
    const auto form = test::PromoServer::DecodeForm(posted.body);
    ASSERT_EQ(form.size(), 2u);
    EXPECT_EQ(form[0].first, "uuid");
    // The code goes out in lower case and without its space: "Summer 2024" becomes "summer2024".
    EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"reward", "summer2024"}));
    // None of these may show up in the program's log: the player's id, the code as typed and as
    // sent, and the token.
    for (const std::string& secret : {form[0].second, std::string("Summer 2024"), std::string("summer2024"),
                                      std::string("tok-summer2024")}) {
        EXPECT_EQ(paid.err.find(secret), std::string::npos) << secret;
    }

    server->SetClaimMood(test::ServerMood::ServerError);
    // The same amounts as before are expected: the save still holds the first claim's 125 and 8,
    // and the refused one adds nothing. The program also ends normally, as a server error is
    // logged and does not stop the game.
    const Finished failed = Play(claim + "expect-pref gold 125\nexpect-pref gems 8\nquit\n");
    EXPECT_EQ(failed.status, 0) << failed.err;
    EXPECT_NE(failed.err.find("WWW Error: HTTP error 500"), std::string::npos);
}

}  // namespace
