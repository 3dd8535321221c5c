// A new player takes the gem dog's free chest through the same script the program runs with
// --script: the day's reward is used and its coins reached the wallet.
#include <gtest/gtest.h>

#include "app/ExitStatus.h"
#include "core/wallet/Inventory.h"
#include "engine/util/Log.h"
#include "support/Harness.h"

namespace {

TEST(GemDogScript, ANewPlayerTapsTheGemDogAndTakesTheNormalChestsCoins) {
    test::Harness game;
    ASSERT_NE(game.LoadProgramScenes(), nullptr);
    int coinsBefore = -1;
    const auto coins = Inventory::CoinCountChanged.Connect([&](int total) {
        if (coinsBefore < 0) coinsBefore = total - 1;
    });

    if (game.RunScript(MIRTH_GEM_DOG_SCRIPT) != app::kExitSuccess) {
        for (const auto& line : game.log().Lines()) ADD_FAILURE() << line.text;
        return;
    }

    EXPECT_EQ(game.store().GetInt("DailyRewardUsed"), 1);
    ASSERT_GE(coinsBefore, 0) << "coins reached the wallet";
    const int paid = Inventory::GetCoinCount() - coinsBefore;
    EXPECT_GE(paid, 100);
    EXPECT_LE(paid, 149);
    EXPECT_NE(game.Printed().find("gold"), std::string::npos);
    for (const auto& line : game.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
