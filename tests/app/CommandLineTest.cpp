/*
 * Checks how a list of arguments becomes either options or an error text. The tests hand over the
 * arguments without the program's name and read back one result, where an empty error means the
 * options hold. Seed and frames are optional values, so "not given" differs from zero.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

app::CommandLine Parse(std::vector<const char*> arguments) { return app::CommandLine::Parse(arguments); }

TEST(CommandLineTest, NoArgumentsMeanAWindowedRunWithDefaults) {
    const auto line = Parse({});
    EXPECT_EQ(line.error, "");
    EXPECT_FALSE(line.options.headless);
    EXPECT_FALSE(line.options.dev);
    EXPECT_TRUE(line.options.userDir.empty());
    EXPECT_FALSE(line.options.seed);
    EXPECT_FALSE(line.options.frames);
    EXPECT_TRUE(line.options.script.empty());
    EXPECT_TRUE(line.options.screenshot.empty());
}

TEST(CommandLineTest, EveryFlagIsRead) {
    const auto line = Parse({"--headless", "--userdir", "/tmp/u", "--seed", "18446744073709551615", "--frames", "0",
                             "--dev", "--script", "run.txt", "--screenshot", "shot.png"});
    ASSERT_EQ(line.error, "");
    const auto& o = line.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.dev);
    EXPECT_EQ(o.userDir, "/tmp/u");
    // This is 2^64 - 1, the largest value 64 bits hold; BadArgumentsAreNamed has the next one up
    // refused.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    // A limit of 0 is a value of its own: the option holds 0 and is not empty.
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.screenshot, "shot.png");
}

TEST(CommandLineTest, HelpAsksForTheUsage) {
    EXPECT_FALSE(Parse({"--headless"}).options.help);
    const auto line = Parse({"--help"});
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.options.help);
    EXPECT_NE(std::string(app::CommandLine::Usage()).find("--help"), std::string::npos);
}

TEST(CommandLineTest, ALaterValueOfAFlagWins) {
    EXPECT_EQ(Parse({"--frames", "5", "--frames", "7"}).options.frames, 7);
}

// Each list must give exactly its message, which names the flag or argument at fault. The number
// rows turn away a word, signs (even +3), a fraction and 2^64; the last row shows that an empty
// path is refused although a value was given.
TEST(CommandLineTest, BadArgumentsAreNamed) {
    struct Case {
        std::vector<const char*> arguments;
        const char* error;
    } cases[] = {
        {{"--window"}, "unknown argument \"--window\""},
        {{"game.txt"}, "unknown argument \"game.txt\""},
        {{"--headless", "-h"}, "unknown argument \"-h\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--userdir"}, "--userdir needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number, not \"ten\""},
        {{"--frames", "-1"}, "--frames needs a whole number, not \"-1\""},
        {{"--frames", "1.5"}, "--frames needs a whole number, not \"1.5\""},
        {{"--seed", "+3"}, "--seed needs a whole number, not \"+3\""},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number, not \"18446744073709551616\""},
        {{"--script", ""}, "--script needs a path"},
    };
    for (const Case& c : cases) {
        // The first argument labels a failed case, so each list needs at least one.
        EXPECT_EQ(Parse(c.arguments).error, c.error) << c.arguments.front();
    }
}

}  // namespace
