// A player's first trips, then at a later launch the next ones: from its second trip on the pet
// opens its care menu, a petting cheers it up and the menu's send control sends it again, so trips
// go on without end. Both runs play the scripts the program runs with --script.
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <string>

#include "app/ExitStatus.h"
#include "engine/util/Log.h"
#include "support/Harness.h"

namespace {

// One run of the game on its own harness; what the script printed and how it ended.
struct Played {
    app::ExitStatus status;
    std::string printed;
};

Played Play(test::Harness& game, const char* script) {
    if (!game.LoadProgramScenes()) return {app::kExitFailed, {}};
    const app::ExitStatus status = game.RunScript(script);
    if (status != app::kExitSuccess) {
        for (const auto& line : game.log().Lines()) ADD_FAILURE() << line.text;
    }
    return {status, game.Printed()};
}

// The values of `key` the script printed, in order.
std::vector<int> PrintedValues(const std::string& printed, const std::string& key) {
    std::vector<int> values;
    const std::string prefix = key + "=";
    for (std::size_t at = printed.find(prefix); at != std::string::npos; at = printed.find(prefix, at + 1)) {
        values.push_back(std::stoi(printed.substr(at + prefix.size())));
    }
    return values;
}

TEST(CareTrips, FromTheSecondTripOnThePetIsCaredForAndSentFromItsMenu) {
    auto first = std::make_unique<test::Harness>();
    ASSERT_EQ(Play(*first, MIRTH_FIRST_TRIPS).status, app::kExitSuccess);
    const auto savedGame = first->savedGame();
    const engine::DateTime quitAt = first->trustedClock().Now();
    first.reset();

    test::Harness later(savedGame, quitAt);
    const Played run = Play(later, MIRTH_CARE_TRIPS);
    ASSERT_EQ(run.status, app::kExitSuccess);
    const std::vector<int> happyness = PrintedValues(run.printed, "HappyLevelRoom_0");
    ASSERT_EQ(happyness.size(), 2u) << run.printed;
    EXPECT_GT(happyness[1], happyness[0]) << "the petting cheered the pet up";
    EXPECT_EQ(later.store().GetInt("IsStealingAtRoom_0"), 1) << "the third trip is under way";
    for (const auto& line : later.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
