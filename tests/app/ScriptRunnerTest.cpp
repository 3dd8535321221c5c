/*
 * Feeds short command scripts to a test harness and checks what comes back: exit status, frames
 * stepped, clocks, printed text and log lines. Each script is parsed under one fixed name and
 * handed to the harness, whose state is then read back. A fixture test may run several scripts on
 * the same harness, so frame counts, stored prefs and log text carry over from one run to the
 * next. Commands that need a display go through replaceable hooks, which the last tests clear or
 * swap for recorders.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include "app/ScriptHooks.h"
#include "engine/time/Time.h"
#include "support/Harness.h"

namespace {

using app::ExitStatus;

// The name passed here becomes the prefix of the messages checked below, as in "script.txt:2:". A
// script with an error is returned like a good one; it is Run that turns the error into an exit
// status.
app::Script Parse(const char* text) { return app::Script::Parse(text, "script.txt"); }

class ScriptRunnerTest : public ::testing::Test {
protected:
    ExitStatus RunText(const char* text) { return h.Run(Parse(text)); }
    // GoogleTest builds a new fixture for each TEST_F, so state is shared between runs inside one
    // test but not between tests.
    test::Harness h;
};

TEST(ScriptRunnerSteps, FramesAndSecondsStepTheirCounts) {
    // Game time moves 1/60 second a frame here, so "seconds 0.5" takes 30 frames and "seconds 2.5"
    // plus one frame takes 150 + 1 = 151. A wait shorter than a frame still costs a whole one:
    // 0.01 is below 1/60, yet steps 1. Zero steps none.
    struct Case {
        const char* script;
        std::int64_t frames;
    } cases[] = {
        {"frames 0", 0},    {"frames 5", 5},      {"seconds 0", 0},          {"seconds 0.01", 1},
        {"seconds 0.5", 30}, {"seconds 1", 60},   {"frames 2\nseconds 1", 62}, {"seconds 2.5\nframes 1", 151},
    };
    for (const Case& c : cases) {
        // A harness of its own for each case, since the counts would otherwise add up across the
        // table.
        test::Harness h;
        EXPECT_EQ(h.Run(Parse(c.script)), app::kExitSuccess) << c.script;
        EXPECT_EQ(h.frameLoop().framesRun(), c.frames) << c.script;
        EXPECT_EQ(h.world().clock().frameCount, c.frames) << c.script;
    }
}

TEST_F(ScriptRunnerTest, SecondsCountGameTimeAndGiveUpWhenItStandsStill) {
    // At half speed a frame adds 1/120 second of game time, so one second needs 120 frames instead
    // of 60.
    engine::Time::SetTimeScale(0.5f);
    EXPECT_EQ(RunText("seconds 1"), app::kExitSuccess);
    EXPECT_EQ(h.frameLoop().framesRun(), 120);

    // With a scale of 0 the awaited second can't arrive. The command gives up after 3600 frames
    // and fails the run, so the "frames 1" after it adds nothing to the total.
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(RunText("seconds 1\nframes 1"), app::kExitFailed);
    EXPECT_TRUE(h.log().Contains("script.txt:1: seconds: game time stands still"));
    EXPECT_EQ(h.frameLoop().framesRun(), 120 + 3600);
}

TEST_F(ScriptRunnerTest, AdvanceMovesBothClocksAndStepsNoFrame) {
    // Advances add up, 90 + 0.5 = 90.5 seconds, and move the device clock and the trusted clock by
    // the same amount.
    EXPECT_EQ(RunText("advance 90\nadvance 0.5"), app::kExitSuccess);
    EXPECT_EQ(h.deviceClock().Now(), test::Harness::StartTime().AddSeconds(90.5));
    EXPECT_EQ(h.trustedClock().Now(), test::Harness::StartTime().AddSeconds(90.5));
    EXPECT_EQ(h.frameLoop().framesRun(), 0);
}

TEST_F(ScriptRunnerTest, PrefPrintsEachValueInItsStoredType) {
    h.store().SetInt("Coins", 42);
    h.store().SetInt("Debt", -7);
    h.store().SetInt("Zero", 0);
    h.store().SetFloat("Volume", 0.1f);
    h.store().SetFloat("Whole", 3.0f);
    h.store().SetFloat("FloatOne", 1.0f);
    h.store().SetString("Name", "Sir Hoof");
    h.store().SetString("Digits", "42");
    // Floats print in their short form, 0.1f as 0.1 and 3.0f as 3. A missing key prints an empty
    // value and does not fail the run.
    EXPECT_EQ(RunText("pref Coins\npref Debt\npref Zero\npref Volume\npref Whole\npref FloatOne\n"
                  "pref Name\npref Digits\npref Missing"),
              app::kExitSuccess);
    EXPECT_EQ(h.Printed(),
              "Coins=42\nDebt=-7\nZero=0\nVolume=0.1\nWhole=3\nFloatOne=1\nName=Sir Hoof\nDigits=42\nMissing=\n");
}

TEST_F(ScriptRunnerTest, ExpectPrefComparesInTheStoredType) {
    h.store().SetInt("Int", 5);
    h.store().SetFloat("Float", 0.1f);
    h.store().SetFloat("FloatOne", 1.0f);
    h.store().SetString("Text", "Sir Hoof");
    h.store().SetString("TextNumber", "5");
    // The expected text is read as the type of the stored value. For an int, "05" equals 5 but
    // "5.0" is no match; for a float, "1" and "1.0" are the same. 0.10000001 rounds to the float
    // just above 0.1f, so there is no tolerance. Strings must match character by character, which
    // is why "5.0" differs from a stored "5" and case counts.
    struct Case {
        const char* line;
        bool holds;
    } cases[] = {
        {"expect-pref Int 5", true},          {"expect-pref Int 5.0", false},
        {"expect-pref Int 05", true},         {"expect-pref Int 6", false},
        {"expect-pref Float 0.1", true},      {"expect-pref Float 0.10000001", false},
        {"expect-pref FloatOne 1", true},     {"expect-pref FloatOne 1.0", true},
        {"expect-pref Text Sir Hoof", true},  {"expect-pref Text sir hoof", false},
        {"expect-pref TextNumber 5", true},   {"expect-pref TextNumber 5.0", false},
        {"expect-pref Missing 0", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunText(c.line), c.holds ? app::kExitSuccess : app::kExitFailed) << c.line;
    }
}

TEST_F(ScriptRunnerTest, AFailedExpectationStopsTheRunWithItsLine) {
    h.store().SetInt("Coins", 5);
    EXPECT_EQ(RunText("frames 1\nexpect-pref Coins 10\nframes 5"), app::kExitFailed);
    EXPECT_TRUE(h.log().Contains("script.txt:2: expect-pref Coins: expected 10, stored 5"));
    EXPECT_EQ(RunText("expect-pref Gems 1"), app::kExitFailed);
    EXPECT_TRUE(h.log().Contains("script.txt:1: expect-pref Gems: expected 1, stored nothing"));
    EXPECT_EQ(h.frameLoop().framesRun(), 1);
}

TEST_F(ScriptRunnerTest, ABadLineFailsBeforeAnyFrame) {
    // The whole script is checked before any of it runs: the two good lines ahead of the bad one
    // step no frame and leave the clock at its start.
    EXPECT_EQ(RunText("frames 5\nadvance 10\njump 3"), app::kExitBadInput);
    EXPECT_TRUE(h.log().Contains("script.txt:3: unknown command \"jump\""));
    EXPECT_EQ(h.frameLoop().framesRun(), 0);
    EXPECT_EQ(h.deviceClock().Now(), test::Harness::StartTime());
}

TEST_F(ScriptRunnerTest, QuitEndsTheGameAndTheScript) {
    // Quitting is a normal end, so the run succeeds although a command is left over; the log names
    // the line that ended the game.
    EXPECT_EQ(RunText("frames 2\nquit\nframes 5"), app::kExitSuccess);
    EXPECT_TRUE(h.world().quitRequested());
    EXPECT_EQ(h.frameLoop().framesRun(), 2);
    EXPECT_TRUE(h.log().Contains("script.txt:2: the game ended here; the lines after it did not run"));
}

TEST_F(ScriptRunnerTest, TheGameEndingEarlyFailsOnlyWhenAnExpectationIsLeftUnchecked) {
    h.store().SetInt("Coins", 5);
    // The game ends during "frames 10", after its third frame. A leftover pref is merely skipped
    // and prints nothing.
    h.frameLoop().LimitFrames(3);
    EXPECT_EQ(RunText("frames 10\npref Coins"), app::kExitSuccess);
    EXPECT_EQ(h.Printed(), "");
    // The limit is already used up, so this run adds no frame. The leftover expectation fails the
    // run even though the stored 5 would have met it: an unchecked expectation must not look like
    // a pass.
    EXPECT_EQ(RunText("frames 10\nexpect-pref Coins 5"), app::kExitFailed);
    EXPECT_TRUE(h.log().Contains("script.txt:2: the game ended before this expectation was checked"));
    EXPECT_EQ(h.frameLoop().framesRun(), 3);
}

TEST_F(ScriptRunnerTest, TapKeyAndScreenshotSayWhyTheyCannotRunWithoutThePresentationLayer) {
    app::ScriptHooks::Clear();  // as when the display could not start
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"tap Play", "script.txt:1: tap Play: no pointer input: the display did not start"},
        {"key space", "script.txt:1: key space: no key input: the display did not start"},
        {"screenshot a.png", "script.txt:1: screenshot a.png: no screenshots: the display did not start"},
        {"drag-over Pet", "script.txt:1: drag-over Pet: no pointer input: the display did not start"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunText(c.line), app::kExitFailed) << c.line;
        EXPECT_TRUE(h.log().Contains(c.error)) << c.line;
    }
}

TEST_F(ScriptRunnerTest, TapKeyAndScreenshotGoToTheInstalledHooks) {
    std::vector<std::string> calls;
    // Builds a hook that notes the command and its argument. Returning nullopt means success;
    // returning text means failure, and that text ends up in the log after the command. The inner
    // parentheses make a std::string first, because two plain char pointers can't be added.
    auto record = [&](const char* what) {
        return [&calls, what](const std::string& argument) -> app::ScriptHooks::Result {
            calls.push_back(what + (" " + argument));
            if (argument == "Nowhere") return "no active object named \"Nowhere\"";
            return std::nullopt;
        };
    };
    app::ScriptHooks::InstallTap(record("tap"));
    app::ScriptHooks::InstallKey(record("key"));
    app::ScriptHooks::InstallScreenshot(record("screenshot"));
    // Key names reach the hook in lower case, while object names and file paths arrive unchanged,
    // spaces included.
    EXPECT_EQ(RunText("tap Play Button\nkey Escape\nkey Q\nscreenshot shots/one.png"), app::kExitSuccess);
    EXPECT_EQ(calls, (std::vector<std::string>{"tap Play Button", "key escape", "key q", "screenshot shots/one.png"}));

    std::vector<std::string> pointer;
    app::ScriptHooks::InstallPointer([&](engine::PointerPhase phase, engine::Vec2 at) -> app::ScriptHooks::Result {
        // The phase is used as an index, so this order must match the enumerator values of
        // PointerPhase: 0 down, 1 move, 2 up.
        const char* names[] = {"down", "move", "up"};
        pointer.push_back(std::string(names[static_cast<int>(phase)]) + " " + std::to_string(static_cast<int>(at.x)) +
                          "," + std::to_string(static_cast<int>(at.y)) + " @" + std::to_string(h.frameLoop().framesRun()));
        return std::nullopt;
    });
    EXPECT_EQ(RunText("drag 0 100 100 0"), app::kExitSuccess);
    // Thirteen events: a move to the start, the press, ten moves and the release. From 0,100 to
    // 100,0 each move covers 10,-10. The release shares frame 10 with the last move.
    ASSERT_EQ(pointer.size(), 13u);
    EXPECT_EQ(pointer[0], "move 0,100 @0");
    EXPECT_EQ(pointer[1], "down 0,100 @0");
    EXPECT_EQ(pointer[2], "move 10,90 @1") << "one step of the way each frame";
    EXPECT_EQ(pointer[11], "move 100,0 @10");
    EXPECT_EQ(pointer[12], "up 100,0 @10");

    // Stands in for the lookup of an object's place on screen. The point is written only on
    // success; otherwise the returned text is the error.
    app::ScriptHooks::InstallLocate([](const std::string& name, engine::Vec2& screen) -> app::ScriptHooks::Result {
        if (name != "Pet") return "no active object named \"" + name + "\"";
        screen = {200, 300};
        return std::nullopt;
    });
    pointer.clear();
    EXPECT_EQ(RunText("drag-over Pet"), app::kExitSuccess);
    ASSERT_EQ(pointer.size(), 13u);
    // The drag crosses the located point 200,300 from 20 to its left to 20 to its right. The frame
    // suffix is cut off because the frame count goes on from the earlier drag.
    EXPECT_EQ(pointer[1].substr(0, 12), "down 180,300") << "from just left of it";
    EXPECT_EQ(pointer[12].substr(0, 10), "up 220,300") << "to just right of it";
    EXPECT_EQ(RunText("drag-over Nobody"), app::kExitFailed);
    EXPECT_TRUE(h.log().Contains("script.txt:1: drag-over Nobody: no active object named \"Nobody\""));

    // The failed tap stops the script, so the key hook is not called and the tap stays the last
    // recorded call.
    EXPECT_EQ(RunText("tap Nowhere\nkey a"), app::kExitFailed);
    EXPECT_TRUE(h.log().Contains("script.txt:1: tap Nowhere: no active object named \"Nowhere\""));
    EXPECT_EQ(calls.back(), "tap Nowhere");
}

}  // namespace
