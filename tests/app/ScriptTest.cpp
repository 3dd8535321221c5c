/*
 * Checks how script text turns into a list of commands or into one error message. A parsed script
 * carries commands with their kind, source line and arguments; if any line is bad, it carries the
 * message instead and its command list is empty. Loading from a file follows the same path, with
 * the file's path as the name in messages.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Kind = app::ScriptCommand::Kind;

TEST(ScriptTest, EveryCommandParsesWithItsLineNumber) {
    const auto script = app::Script::Parse(
        "# a whole-line comment\n"
        "\n"
        "frames 3\n"
        "  seconds 1.5   # a trailing comment\n"
        "advance 3600\n"
        "tap Play Button\n"
        "drag 10 20.5  -3 40\n"
        "key Escape\r\n"
        "key q\n"
        "screenshot out/first frame.png\n"
        "pref Coins\n"
        "expect-pref PlayerName Sir Hoof\n"
        "\t\n"
        "drag-over Doggo\n"
        "type Summer 2024\n"
        "quit",
        "run.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    // A text argument keeps its inner spaces in name. Only expect-pref fills value as well: its
    // first word is the key and the rest of the line, "Sir Hoof", is the value. Numeric arguments
    // live in other fields, checked after the loop.
    struct Expected {
        Kind kind;
        int line;
        std::string name, value;
    } expected[] = {
        {Kind::Frames, 3, "", ""},          {Kind::Seconds, 4, "", ""},
        {Kind::Advance, 5, "", ""},         {Kind::Tap, 6, "Play Button", ""},
        {Kind::Drag, 7, "", ""},
        {Kind::Key, 8, "escape", ""},       {Kind::Key, 9, "q", ""},
        {Kind::Screenshot, 10, "out/first frame.png", ""},
        {Kind::Pref, 11, "Coins", ""},      {Kind::ExpectPref, 12, "PlayerName", "Sir Hoof"},
        {Kind::DragOver, 14, "Doggo", ""},  {Kind::Type, 15, "Summer 2024", ""},
        {Kind::Quit, 16, "", ""},
    };
    // This has to be an ASSERT, because the loop indexes commands by the length of the expected
    // table and would read past the end of a shorter list.
    ASSERT_EQ(script.commands.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& c = script.commands[i];
        EXPECT_EQ(c.kind, expected[i].kind) << i;
        EXPECT_EQ(c.line, expected[i].line) << i;
        EXPECT_EQ(c.name, expected[i].name) << i;
        EXPECT_EQ(c.value, expected[i].value) << i;
    }
    EXPECT_EQ(script.commands[0].frames, 3);
    // 1.5 and the 20.5 below are exact in binary, so plain equality is enough.
    EXPECT_EQ(script.commands[1].seconds, 1.5);
    EXPECT_EQ(script.commands[2].seconds, 3600);
    EXPECT_EQ(script.commands[4].from, (engine::Vec2{10, 20.5f}));
    // Points may be negative, and the double space before -3 in the text does not matter.
    EXPECT_EQ(script.commands[4].to, (engine::Vec2{-3, 40}));
}

TEST(ScriptTest, TheFirstBadLineIsTheErrorAndNothingIsKept) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"frames 1\nframes 2\njump 3\nframes x", "s.txt:3: unknown command \"jump\""},
        {"Frames 1", "s.txt:1: unknown command \"Frames\""},
        {"frames", "s.txt:1: frames needs a whole number of frames"},
        {"frames ten", "s.txt:1: frames needs a whole number of frames, not \"ten\""},
        {"frames -2", "s.txt:1: frames needs a whole number of frames, not \"-2\""},
        {"frames 2 3", "s.txt:1: frames needs a whole number of frames, not \"2 3\""},
        {"seconds -1", "s.txt:1: seconds needs a number of seconds, 0 or more, not \"-1\""},
        {"seconds nan", "s.txt:1: seconds needs a number of seconds, 0 or more, not \"nan\""},
        {"advance inf", "s.txt:1: advance needs a number of seconds, 0 or more, not \"inf\""},
        {"advance 315360000.5", "s.txt:1: advance needs at most ten years (315360000 seconds), not \"315360000.5\""},
        {"tap", "s.txt:1: tap needs a name"},
        {"type", "s.txt:1: type needs a text"},
        {"tap # nobody", "s.txt:1: tap needs a name"},
        {"drag-over", "s.txt:1: drag-over needs a name"},
        {"screenshot", "s.txt:1: screenshot needs a file"},
        {"key enter", "s.txt:1: key needs a key: escape, space or a letter, not \"enter\""},
        {"key 7", "s.txt:1: key needs a key: escape, space or a letter, not \"7\""},
        {"pref", "s.txt:1: pref needs one key"},
        {"pref A B", "s.txt:1: pref needs one key, not \"A B\""},
        {"expect-pref Coins", "s.txt:1: expect-pref needs a key and a value, not \"Coins\""},
        {"quit now", "s.txt:1: quit needs nothing after it, not \"now\""},
        {"drag 1 2 3", "s.txt:1: drag needs two screen points: X1 Y1 X2 Y2, not \"1 2 3\""},
        {"drag 1 2 3 4 5", "s.txt:1: drag needs two screen points: X1 Y1 X2 Y2, not \"1 2 3 4 5\""},
        {"drag 1 2 x 4", "s.txt:1: drag needs two screen points: X1 Y1 X2 Y2, not \"1 2 x 4\""},
        {"drag 1 2 nan 4", "s.txt:1: drag needs two screen points: X1 Y1 X2 Y2, not \"1 2 nan 4\""},
    };
    for (const Case& c : cases) {
        const auto script = app::Script::Parse(c.text, "s.txt");
        // Compares the complete message, so a change of wording in the parser must be made in the
        // table too.
        EXPECT_EQ(script.error, c.error) << c.text;
        EXPECT_TRUE(script.commands.empty()) << c.text;
    }
}

TEST(ScriptTest, AnEmptyScriptHasNoCommands) {
    // Having nothing to do is not an error: these scripts are ok() and hold no commands.
    for (const char* text : {"", "\n\n", "# only a comment\n"}) {
        const auto script = app::Script::Parse(text, "s.txt");
        EXPECT_TRUE(script.ok()) << text;
        EXPECT_TRUE(script.commands.empty()) << text;
    }
}

TEST(ScriptTest, AByteOrderMarkMayStartTheScriptOnly) {
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow, and the "f" of "frames" is one.
    const auto marked = app::Script::Parse("\xEF\xBB\xBF" "frames 2\nquit\n", "s.txt");
    ASSERT_TRUE(marked.ok()) << marked.error;
    ASSERT_EQ(marked.commands.size(), 2u);
    EXPECT_EQ(marked.commands[0].kind, Kind::Frames);
    EXPECT_EQ(marked.commands[0].line, 1);

    // Further down, the mark is treated as part of the word, so the command is unknown and the
    // message repeats its bytes.
    EXPECT_EQ(app::Script::Parse("frames 2\n\xEF\xBB\xBF" "quit\n", "s.txt").error,
              "s.txt:2: unknown command \"\xEF\xBB\xBF" "quit\"");
}

TEST(ScriptTest, LoadsAFileAndNamesItInErrors) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "script-test";
    std::filesystem::create_directories(folder);
    const auto file = folder / "bad.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(file) << "frames 1\nfly\n";
    EXPECT_EQ(app::Script::Load(file).error, file.string() + ":2: unknown command \"fly\"");

    const auto missing = folder / "missing.txt";
    EXPECT_EQ(app::Script::Load(missing).error, missing.string() + ": cannot read the script");
    // Some platforms let a folder be opened like a file and fail only on reading, so this is a
    // separate case from the missing file, with the same message.
    EXPECT_EQ(app::Script::Load(folder).error, folder.string() + ": cannot read the script");
}

}  // namespace
