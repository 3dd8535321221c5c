/*
 * Follows a local notification from being scheduled, through a schedule file on disk, to its
 * display, both while the game runs and after it has quit. DesktopNotifications and
 * NotificationHelper work on the same schedule file in one data folder, and a lock file held by
 * the game tells the helper whether to stand back. The time is handed in as an argument, so days
 * pass without waiting; the hand-over test alone polls a real clock, because it starts another
 * process. A recorder, or scripts placed first on PATH, take the place of the desktop.
 */
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "engine/platform/ChildProcess.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/platform/FileLock.h"
#include "engine/platform/FreedesktopDisplay.h"
#include "engine/platform/NotificationHelper.h"
#include "engine/platform/NotificationSchedule.h"
#include "engine/util/Log.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Due times count from this one instant, so no result depends on the day the tests run.
const DateTime Noon = DateTime::TryParse("2026-03-01T12:00:00Z").value();

// The sound is left out here; tests that need a clip build the notification themselves and give it
// as the sixth value.
LocalNotification At(DateTime when, std::string text, int id = 1) {
    return {"Mirthhoofs", std::move(text), when, id, 0};
}

// Stands in for the desktop's notification service: nothing reaches the screen.
class RecordingDisplay final : public NotificationDisplay {
public:
    std::optional<std::uint32_t> Show(const LocalNotification& notification) override {
        shown.push_back(notification);
        return nextId++;
    }
    void Close(std::uint32_t id) override { closed.push_back(id); }

    std::vector<LocalNotification> shown;
    std::vector<std::uint32_t> closed;
    // The first id handed out is 40, which cannot be mistaken for the notifications' own ids 1 and
    // 2 when the saved list of shown ids is checked.
    std::uint32_t nextId = 40;
};

}  // namespace

TEST(FakeNotifications, DeliversAScheduledNotificationWhenDueAndRecordsEveryCall) {
    FakeNotifications notifications;
    notifications.RequestPermission();
    notifications.Schedule(At(Noon + TimeSpan::FromSeconds(15), "You can still send out another Mirthhoof!"));
    notifications.Schedule(At(Noon + TimeSpan::FromDays(1), "Come back!", 2));

    // One second short of the due time: nothing may be delivered yet. The next call at exactly 15
    // seconds must deliver, so the limit is inclusive.
    notifications.Update(Noon + TimeSpan::FromSeconds(14));
    EXPECT_TRUE(notifications.Delivered().empty());
    notifications.Update(Noon + TimeSpan::FromSeconds(15));
    ASSERT_EQ(notifications.Delivered().size(), 1u);
    EXPECT_EQ(notifications.Delivered()[0].text, "You can still send out another Mirthhoof!");
    EXPECT_EQ(notifications.Scheduled().size(), 1u);

    notifications.ClearShown();
    notifications.CancelAll();
    // Two days on is past the due time of the second notification, so a count that stays at 1
    // proves that CancelAll removed it.
    notifications.Update(Noon + TimeSpan::FromDays(2));
    EXPECT_TRUE(notifications.OnScreen().empty());
    EXPECT_EQ(notifications.Delivered().size(), 1u) << "a cancelled notification was shown";
    // Update is not among the recorded calls, although it ran three times.
    EXPECT_EQ(notifications.Calls(),
              (std::vector<std::string>{"RequestPermission", "Schedule", "Schedule", "ClearShown", "CancelAll"}));
}

// Stand-ins for notify-send and gdbus come first on PATH: they note their arguments, nothing
// reaches a real desktop.
class RecordingDesktop : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so PATH already names the bin folder when it
    // is created here.
    RecordingDesktop() {
        std::filesystem::create_directories(folder / "bin");
        for (const char* program : {"notify-send", "gdbus"}) {
            const auto file = folder / "bin" / program;
            // Each argument goes on its own line of <program>.args beside the bin folder, found
            // through $0. The file is rewritten at each call, so it holds the last call only. The
            // printed 4242 is the id that Show is expected to read back.
            std::ofstream(file) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/../"
                                << program << ".args\"\necho 4242\n";
            std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        }
    }
    // A program that was not called and one called without arguments both give an empty list.
    std::vector<std::string> Arguments(const char* program) {
        std::ifstream in(folder / (std::string(program) + ".args"));
        std::vector<std::string> read;
        for (std::string line; std::getline(in, line);) read.push_back(line);
        return read;
    }

    // Must stay declared before path, whose value is built from this folder. The system folders
    // stay on PATH because the scripts call dirname.
    test::TempFolder folder;
    test::ScopedEnv path{"PATH", (folder / "bin").string() + ":/usr/bin:/bin"};
};

TEST_F(RecordingDesktop, HandsTitleAndTextToTheDesktopAsArgumentsOnlyWithTheTextShownAsTyped) {
    FreedesktopDisplay display("Hoofs", {});
    // The empty title falls back to the application name. The text starts with a dash, so "--" has
    // to come before it or it would be read as an option. Angle brackets and the ampersand are
    // escaped because notification bodies may hold markup; quotes and $(...) arrive unchanged.
    EXPECT_EQ(display.Show({"", "-rf $(whoami); \"quoted\" <b>Zed</b> & co", Noon, 1, 0}), 4242u);
    display.Close(4242);

    EXPECT_EQ(Arguments("notify-send"), (std::vector<std::string>{"--app-name=Hoofs", "--print-id", "--", "Hoofs",
                                                                   "-rf $(whoami); \"quoted\" &lt;b&gt;Zed&lt;/b&gt; &amp; co"}));
    const auto closing = Arguments("gdbus");
    ASSERT_FALSE(closing.empty());
    EXPECT_EQ(closing.back(), "4242");
}

TEST_F(RecordingDesktop, PlaysTheInstalledClipOfTheNotificationsSoundThroughTheSoundFileHint) {
    // The game names its clips as the phone shipped them; the desktop plays the synthesised one.
    const auto clips = folder / "generated" / "AudioClips";
    std::filesystem::create_directories(clips);
    std::ofstream(clips / "Double_Bark.wav") << "RIFF";
    std::ofstream(folder / "Outside.wav") << "RIFF";
    // The assets folder is not created, so a missing folder must be passed over and the clip found
    // in the second one.
    FreedesktopDisplay display("Hoofs", {folder / "assets", folder / "generated"});

    const std::string hint = "--hint=string:sound-file:" + (clips / "Double_Bark.wav").string();
    // Double_Bark.mp3 is looked up as AudioClips/Double_Bark.wav and gives a hint. An empty sound
    // asks for no clip. Meow has no file. Two steps up from AudioClips there is an Outside.wav,
    // yet a name that leads out of the clip folder must give no hint either.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Double_Bark.mp3", {"--app-name=Hoofs", "--print-id", hint, "--", "Back!", "Pilf"}},
        {"", {"--app-name=Hoofs", "--print-id", "--", "Back!", "Pilf"}},
        {"Meow.mp3", {"--app-name=Hoofs", "--print-id", "--", "Back!", "Pilf"}},
        {"../../Outside.mp3", {"--app-name=Hoofs", "--print-id", "--", "Back!", "Pilf"}},
    };
    for (const auto& [sound, arguments] : cases) {
        SCOPED_TRACE(sound);
        LogCapture log;
        EXPECT_EQ(display.Show({"Back!", "Pilf", Noon, 1, 0, sound}), 4242u);
        EXPECT_EQ(Arguments("notify-send"), arguments);
        // A call without the hint has 5 arguments, one with it has 6. So this is true for Meow and
        // Outside, and false for the empty sound, which must not warn.
        const bool missing = !sound.empty() && arguments.size() == 5;
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), missing ? 1u : 0u) << "a clip that is not there is named";
    }
}

TEST(NotificationSchedule, SurvivesItsFile) {
    test::TempFolder folder;
    NotificationSchedule schedule;
    // Accents, quotes and a line break have to survive the JSON escaping, and one entry has a
    // sound while the other has none.
    schedule.pending = {At(Noon, "¡Pilf y \"Bobo\" are back!\n", 3),
                        {"", "", Noon + TimeSpan::FromDays(14), 7, 2, "Double_Bark.mp3"}};
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so ids must be stored and
    // read as unsigned.
    schedule.shown = {12, 4000000000u};
    ASSERT_TRUE(schedule.Save(folder / "n.json"));

    const NotificationSchedule read = NotificationSchedule::Load(folder / "n.json");
    EXPECT_EQ(read.pending, schedule.pending);
    EXPECT_EQ(read.shown, schedule.shown);
}

TEST(NotificationSchedule, AnUnreadableFileStartsEmptyWithAWarning) {
    test::TempFolder folder;
    // Each text fails at a later step: the syntax, the missing lists, the type of the title, the
    // date, and last a sound that is a number while the rest of the entry is valid.
    for (const char* text : {"not json at all", "{}", R"({"pending": [{"title": 1}], "shown": []})",
                             R"({"pending": [{"title": "", "text": "", "fire_at": "soon", "id": 1, "badge": 0}],
                                 "shown": []})",
                             R"({"pending": [{"title": "", "text": "", "fire_at": "2026-03-01T12:00:00Z", "id": 1,
                                              "badge": 0, "sound": 7}], "shown": []})"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so Load sees the whole text.
        std::ofstream(folder / "n.json") << text;
        LogCapture log;
        const NotificationSchedule read = NotificationSchedule::Load(folder / "n.json");
        EXPECT_TRUE(read.pending.empty());
        EXPECT_TRUE(read.shown.empty());
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    }
}

TEST(NotificationSchedule, DueNotificationsComeOutEarliestFirst) {
    NotificationSchedule schedule;
    // All four share id 1, so equal ids must not replace each other. "b" and "c" are due at the
    // same moment and have to keep the order in which they are listed.
    schedule.pending = {At(Noon + TimeSpan::FromSeconds(30), "b"), At(Noon + TimeSpan::FromDays(1), "later"),
                        At(Noon, "a"), At(Noon + TimeSpan::FromSeconds(30), "c")};
    // NextDue only looks: "a" is still there for TakeDue afterwards.
    EXPECT_EQ(schedule.NextDue(), Noon);
    const auto due = schedule.TakeDue(Noon + TimeSpan::FromSeconds(30));
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].text, "a");
    EXPECT_EQ(due[1].text, "b");
    EXPECT_EQ(due[2].text, "c");
    EXPECT_EQ(schedule.NextDue(), Noon + TimeSpan::FromDays(1));
}

TEST(DesktopNotifications, KeepsTheScheduleInTheDataFolderAndShowsWhatIsDue) {
    test::TempFolder folder;
    auto display = std::make_shared<RecordingDisplay>();
    {
        DesktopNotifications notifications(folder.Path(), display, {});
        notifications.Schedule(At(Noon, "Pray tell, what have you brought now?"));
        notifications.Schedule(At(Noon + TimeSpan::FromDays(1), "Come back!", 2));
        notifications.Update(Noon - TimeSpan::FromSeconds(1));
        EXPECT_TRUE(display->shown.empty());
        notifications.Update(Noon);
        ASSERT_EQ(display->shown.size(), 1u);
        EXPECT_EQ(display->shown[0].text, "Pray tell, what have you brought now?");
    }
    // Read after the object is gone, so this is what a later start would find. The display's id 40
    // is saved along with the pending entry, because closing a notification needs it.
    const NotificationSchedule onDisk = NotificationSchedule::Load(NotificationFiles(folder.Path()).schedule);
    ASSERT_EQ(onDisk.pending.size(), 1u);
    EXPECT_EQ(onDisk.pending[0].text, "Come back!");
    EXPECT_EQ(onDisk.shown, std::vector<std::uint32_t>{40});

    // The next start withdraws everything, the shown ones too.
    DesktopNotifications restarted(folder.Path(), display, {});
    // This object has shown nothing itself, so it can only know id 40 from the file.
    restarted.ClearShown();
    restarted.CancelAll();
    EXPECT_EQ(display->closed, std::vector<std::uint32_t>{40});
    // The object still exists here, so the emptied schedule must be written by the calls
    // themselves and not left to the destructor.
    const NotificationSchedule cleared = NotificationSchedule::Load(NotificationFiles(folder.Path()).schedule);
    EXPECT_TRUE(cleared.pending.empty());
    EXPECT_TRUE(cleared.shown.empty());
}

TEST(DesktopNotifications, HandsTheScheduleToTheHelperAtQuit) {
    test::TempFolder folder;
    // A stand-in helper that only notes how it was started.
    const auto helper = folder / "helper.sh";
    std::ofstream(helper) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$1/started\"\n";
    std::filesystem::permissions(helper, std::filesystem::perms::owner_all);

    DesktopNotifications notifications(folder.Path(), std::make_shared<RecordingDisplay>(), helper);
    EXPECT_TRUE(FileLock::IsLocked(NotificationFiles(folder.Path()).gameLock));
    notifications.Schedule(At(Noon + TimeSpan::FromDays(1), "Come back!"));
    notifications.HandOverToHelper();
    // The lock must be free after the hand-over, since a helper that finds it held ends without
    // showing anything.
    EXPECT_FALSE(FileLock::IsLocked(NotificationFiles(folder.Path()).gameLock));

    std::string startedWith;
    // The helper is a process of its own, so its file appears at some later moment. While it is
    // missing, the read leaves the string empty and the loop goes on, for 10 seconds at most.
    for (auto giveUp = std::chrono::steady_clock::now() + 10s;
         startedWith.empty() && std::chrono::steady_clock::now() < giveUp;) {
        std::this_thread::sleep_for(5ms);
        std::ifstream(folder / "started") >> startedWith;
    }
    EXPECT_EQ(startedWith, folder.Path().string());
}

TEST(DesktopNotifications, WithoutAHelperTheQuitWarns) {
    test::TempFolder folder;
    DesktopNotifications notifications(folder.Path(), std::make_shared<RecordingDisplay>(), {});
    notifications.Schedule(At(Noon, "Come back!"));
    LogCapture log;
    notifications.HandOverToHelper();
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

TEST(NotificationHelper, ShowsWhatIsDueAndEndsWhenNothingIsLeftOrTheGameRuns) {
    test::TempFolder folder;
    const NotificationFiles files(folder.Path());
    NotificationSchedule schedule;
    schedule.pending = {{"Mirthhoofs", "due", Noon, 1, 0, "Double_Bark.mp3"}, At(Noon + TimeSpan::FromHours(1), "in an hour", 2)};
    ASSERT_TRUE(schedule.Save(files.schedule));

    RecordingDisplay display;
    NotificationHelper helper(folder.Path(), display);
    // Look shows what is due at noon and returns the time of the next entry, 13:00.
    EXPECT_EQ(helper.Look(Noon), Noon + TimeSpan::FromHours(1));
    ASSERT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(display.shown[0].text, "due");
    EXPECT_EQ(display.shown[0].sound, "Double_Bark.mp3") << "the clip is lost on the way to the helper";
    EXPECT_EQ(NotificationSchedule::Load(files.schedule).shown, std::vector<std::uint32_t>{40});

    {
        auto game = FileLock::TryLock(files.gameLock);  // the game starts again
        ASSERT_TRUE(game);
        // By 14:00 the second entry is overdue, but the game holds the lock, so the helper shows
        // nothing and leaves the entry in the file.
        EXPECT_EQ(helper.Look(Noon + TimeSpan::FromHours(2)), std::nullopt);
        EXPECT_EQ(display.shown.size(), 1u);
    }
    // Same time, lock released: the entry is shown now. The empty result here means an empty
    // schedule, not a running game.
    EXPECT_EQ(helper.Look(Noon + TimeSpan::FromHours(2)), std::nullopt) << "nothing left, the helper ends";
    EXPECT_EQ(display.shown.size(), 2u);
}

TEST(NotificationHelper, SleepsUntilTheNextOneButLooksAgainEveryFewSeconds) {
    // Keys are seconds until the due time. Past times give no sleep, 1.5 microseconds round up to
    // 1 ms so that the helper does not wake too early, and an hour is cut to LookEvery so that a
    // restarted game is noticed.
    const std::map<double, std::chrono::milliseconds> cases = {
        {-30.0, 0ms}, {0.0, 0ms}, {0.0000015, 1ms}, {0.5, 500ms}, {3600.0, NotificationHelper::LookEvery},
    };
    for (const auto& [secondsAhead, sleep] : cases) {
        SCOPED_TRACE(secondsAhead);
        EXPECT_EQ(NotificationHelper::SleepBefore(Noon.AddSeconds(secondsAhead), Noon), sleep);
    }
}

TEST(FileLock, ExcludesOtherHoldersUntilLetGo) {
    test::TempFolder folder;
    const auto file = folder / "x.lock";
    // The file does not exist yet, which counts as not locked.
    EXPECT_FALSE(FileLock::IsLocked(file));
    {
        auto first = FileLock::TryLock(file);
        ASSERT_TRUE(first);
        EXPECT_TRUE(FileLock::IsLocked(file));
        // The lock shuts out a second holder in the same process too, which is what lets these
        // tests check it without starting another one.
        EXPECT_FALSE(FileLock::TryLock(file));
    }
    EXPECT_FALSE(FileLock::IsLocked(file));
    EXPECT_TRUE(FileLock::TryLock(file));
}

TEST(ChildProcess, PassesArgumentsAsTheyAreWithoutAShell) {
    // The two arguments come out as one captured string, joined by the bar in the format, with the
    // shell characters untouched.
    EXPECT_EQ(ChildProcess::Run({"printf", "%s|%s", "a b; $(touch nope) `id`", "--"}),
              std::optional<std::string>("a b; $(touch nope) `id`|--"));
    // A program that ends with a failure code and one that cannot be started give the same empty
    // result.
    EXPECT_EQ(ChildProcess::Run({"false"}), std::nullopt);
    EXPECT_EQ(ChildProcess::Run({"no-such-program-mirthhoofs"}), std::nullopt);
}
