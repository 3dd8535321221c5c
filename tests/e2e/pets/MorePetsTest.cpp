// A player's first trip, then at a later launch trips 2 to 4: the fourth pays the gems of one more
// pet, bought from the pet album; the new pet is active and the first one stands at its spot, where
// a tap shows its name tag and a tap on the tag its profile. Both runs play the scripts the program
// runs with --script.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ExitStatus.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "pets/CatInfoWindow.h"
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

TEST(MorePets, TheFourthTripsGemsBuyAPetThatBecomesActiveWhileTheFirstStandsAtItsSpot) {
    auto first = std::make_unique<test::Harness>();
    ASSERT_EQ(Play(*first, MIRTH_FIRST_TRIPS), app::kExitSuccess);
    const auto savedGame = first->savedGame();
    const engine::DateTime quitAt = first->trustedClock().Now();
    first.reset();

    test::Harness later(savedGame, quitAt);
    ASSERT_EQ(Play(later, MIRTH_MORE_PETS), app::kExitSuccess);
    const int bought = later.store().GetInt("ActiveDogAtRoom_0");
    EXPECT_GT(bought, 0);
    EXPECT_EQ(later.store().GetInt("DogBFDCatalog"), -1) << "the album marked the new pet as it opened";
    EXPECT_EQ(later.store().GetInt("Room_" + std::to_string(bought) + "DOGID_0"), 1);
    EXPECT_NE(later.Printed().find("ActiveDogAtRoom_0=" + std::to_string(bought)), std::string::npos) << later.Printed();
    engine::SceneObject* profile = later.world().scenes().ActiveScene()->Find("MainCanvas/CatInfo");
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->activeSelf()) << "the tag opened the pet's profile";
    EXPECT_EQ(profile->GetComponent<CatInfoWindow>()->ID, 0);
    for (const auto& line : later.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
