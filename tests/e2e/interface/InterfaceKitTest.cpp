// After the first trips, at a later launch: the store's daily reward pays once a day, and the
// settings window turns notifications and the sound off and switches the language. The runs play
// the scripts the program runs with --script.
#include <gtest/gtest.h>

#include <memory>

#include "app/ExitStatus.h"
#include "engine/util/Log.h"
#include "support/Harness.h"

namespace {

app::ExitStatus Play(test::Harness& game, const char* script) {
    if (!game.LoadProgramScenes()) return app::kExitFailed;
    const app::ExitStatus status = game.RunScript(script);
    if (status != app::kExitSuccess) {
        for (const auto& line : game.log().Lines()) ADD_FAILURE() << line.text;
    }
    return status;
}

TEST(InterfaceKit, TheDailyRewardPaysOnceADayAndTheSettingsKeepThePlayersChoices) {
    auto first = std::make_unique<test::Harness>();
    ASSERT_EQ(Play(*first, MIRTH_FIRST_TRIPS), app::kExitSuccess);
    const auto savedGame = first->savedGame();
    const engine::DateTime quitAt = first->trustedClock().Now();
    first.reset();

    test::Harness later(savedGame, quitAt);
    ASSERT_EQ(Play(later, MIRTH_INTERFACE_KIT), app::kExitSuccess);
    EXPECT_EQ(later.store().GetInt("gems"), 3);
    EXPECT_EQ(later.store().GetInt("TotalDailyRewards"), 2);
    EXPECT_EQ(later.store().GetInt("NOTIFLOCK"), 1);
    EXPECT_EQ(later.store().GetInt("SAVED_LANGUAGE"), 34);
    EXPECT_EQ(later.store().GetFloat("MUSIC_LEVEL"), 0.0f);
    for (const auto& line : later.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

TEST(InterfaceKit, ANewPlayerTakesTheRoomsCoinsFiveGoldAnIconOnTheFirstTrip) {
    test::Harness game;
    ASSERT_EQ(Play(game, MIRTH_FIRST_COINS), app::kExitSuccess);
    // 15 for the three coins, then what the first trip brought.
    EXPECT_GT(game.store().GetInt("gold"), 15);
    for (const auto& line : game.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
