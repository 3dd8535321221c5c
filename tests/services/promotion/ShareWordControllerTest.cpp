/*
 * Checks a daily word game in which the date picks one of four word packs, a random draw gives the
 * player a team, and typing another team's word sets that team's flag in the store. The tests move
 * the harness clocks, since the pack and the draw both hang on the current day, and then read back
 * the stored team, flags and next draw date. The calls share that stored state, so their order
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/save/DateEvents.h"
#include "engine/platform/Settings.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "services/promotion/ShareWordController.h"
#include "support/Harness.h"

namespace {

using S = ShareWordController;

class ShareWordControllerTest : public ::testing::Test {
protected:
    // Moves both clocks to local noon of the given day.
    void GoTo(int year, int month, int day) {
        const engine::DateTime at = engine::DateTime::FromLocal({year, month, day, 12});
        h.deviceClock().Set(at);
        h.trustedClock().Set(at);
    }
    int Flag(eTeams team) { return h.store().GetInt(S::FlagKey(team)); }

    test::Harness h;
};

TEST_F(ShareWordControllerTest, PacksCountWholeDaysFromTheFirstShareDay) {
    const std::pair<int, int> days[] = {{13, 0}, {14, 1}, {16, 3}, {17, 0}};
    // The pack is the day count from the 13th, taken round four packs: the 16th is 3 days on and
    // gives 3, the 17th is 4 days on and gives 0 again.
    for (const auto& [day, pack] : days) {
        GoTo(2018, 2, day);
        EXPECT_EQ(S::ShareIndex(), pack) << "13 + " << day;
    }
    // This is three days before the first one, and a plain C++ remainder of -3 by 4 is -3, which
    // could not index a pack.
    GoTo(2018, 2, 10);
    EXPECT_GE(S::ShareIndex(), 0) << "a clock before the first day still names a pack";
    EXPECT_LT(S::ShareIndex(), 4);
}

TEST_F(ShareWordControllerTest, TheFirstCallWaitsForMidnightAndEachLaterDayDrawsATeam) {
    GoTo(2018, 2, 14);
    EXPECT_FALSE(S::CanSpawn());
    EXPECT_EQ(h.store().GetInt(S::ShareTeam, 99), -1);
    EXPECT_EQ(DateEvents::GetDate(S::NextShareKey), engine::DateTime::FromLocal({2018, 2, 15}));
    EXPECT_EQ(S::GetTodaysKey(), "");

    GoTo(2018, 2, 15);
    // The flag is raised beforehand to show that the new day's draw lowers a flag left from
    // earlier.
    h.store().SetInt(S::FlagKey(eTeams::blue), 1);
    engine::Random::Script({2});
    // This call makes the day's draw itself: no other share call has run since the clock moved to
    // the 15th.
    EXPECT_EQ(S::GetTodaysKey(), "elkA") << "the red word of pack 2, whatever the team";
    EXPECT_EQ(S::CurrentTeam(), eTeams::blue);
    EXPECT_EQ(h.store().GetInt(S::SpawnShareCatKey), 1);
    EXPECT_EQ(Flag(eTeams::blue), 0);
    EXPECT_EQ(DateEvents::GetDate(S::NextShareKey), engine::DateTime::FromLocal({2018, 2, 16}));
    EXPECT_TRUE(S::CanSpawn()) << "the same day: no new draw";
    EXPECT_EQ(S::CurrentTeam(), eTeams::blue);
}

TEST_F(ShareWordControllerTest, AnotherTeamsWordSetsItsFlagOnceAndTheOwnTeamsWordCountsAsNone) {
    GoTo(2018, 2, 13);  // pack 0: gillA gillB gillC gillH
    h.store().SetInt(S::ShareTeam, static_cast<int>(eTeams::yellow));

    S::EnterInput("GILLa");
    EXPECT_EQ(Flag(eTeams::red), 1);
    EXPECT_FALSE(h.log().Contains(":<"));
    S::EnterInput("gilla");
    EXPECT_EQ(Flag(eTeams::red), 1);
    EXPECT_TRUE(h.log().Contains(":<"));

    h.log();
    S::EnterInput("gillB");
    EXPECT_EQ(Flag(eTeams::yellow), 0) << "the player's own team";
    S::EnterInput("gillH");
    EXPECT_EQ(Flag(eTeams::vendrel), 1) << "the maker's word works for everyone";
    S::EnterInput("cobwebA");
    EXPECT_EQ(Flag(eTeams::blue), 0);
}

TEST_F(ShareWordControllerTest, ThePacksComeFromTheSettings) {
    auto settings = std::make_shared<engine::Settings>();
    settings->shareWords[0] = {"plumA", "plumB", "plumC", "plumH"};
    engine::Services::Install<engine::Settings>(settings);
    GoTo(2018, 2, 13);
    h.store().SetInt(S::ShareTeam, static_cast<int>(eTeams::red));
    S::EnterInput("PLUMC");
    EXPECT_EQ(Flag(eTeams::blue), 1);
}

}  // namespace
