// The ads and the reminders, played by the scripts the program runs with
// --script, on the program's own headless ad network.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ExitStatus.h"
#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "engine/platform/HeadlessAdPresenter.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/store/TimeSpan.h"
#include "engine/util/Services.h"
#include "rooms/CatTravelController.h"
#include "rooms/LoadedRoom.h"
#include "support/Harness.h"

namespace {

// The values of `key` the script printed, in order.
std::vector<int> PrintedValues(const std::string& printed, const std::string& key) {
    std::vector<int> values;
    // The leading line break ties the key to the start of a line, so "marigold=9" is not taken for
    // "gold"; the text gets one too, so that its first line can match.
    const std::string prefix = "\n" + key + "=";
    const std::string text = "\n" + printed;
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        // stoi stops at the first character that is not part of the number, so the rest of the
        // output needs no trimming.
        values.push_back(std::stoi(text.substr(at + prefix.size())));
    }
    return values;
}

class AdsE2e : public ::testing::Test {
protected:
    AdsE2e() {
        // `game` is already built when this body runs, so this network is installed after the
        // harness's own setup and before a test loads the scenes.
        engine::Services::Install<engine::IAdNetwork>(
            std::make_shared<engine::LocalAdNetwork>(std::make_shared<engine::HeadlessAdPresenter>()));
    }
    // Puts the save past all three tutorials with the given number of trips, 3 gems to trade and
    // room 0 as the last room; it has to run before the scenes load.
    void Seed(int trips) {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
        OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, trips);
        OrvoSave::SetInt(OrvoSaveNames::IntKeys::gems, 3);
        game.store().SetInt("LastRoom", 0);
    }
    // Records a pet as away from `room`, due back `seconds` from now on the trusted clock. A
    // negative value lies in the past, so Out(1, -60) is a pet due a minute ago.
    void Out(int room, double seconds, int item = 3) {
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(room), game.trustedClock().Now().AddSeconds(seconds));
        game.store().SetInt(CatTravelController::StealingKey(room), 1);
        game.store().SetInt(CatTravelController::ItemKey(room), item);
    }
    app::ExitStatus Play(const char* script) {
        const app::ExitStatus status = game.RunScript(script);
        if (status != app::kExitSuccess) {
            // The log is added only when a script fails; the status is still returned, so the
            // caller's ASSERT ends the test.
            for (const auto& line : game.log().Lines()) ADD_FAILURE() << line.text;
        }
        return status;
    }

    test::Harness game;
};

TEST_F(AdsE2e, TheAngelsVideoPaysTheStoreTradesAndLeavingSchedulesWhatComingBackWithdraws) {
    Seed(12);
    OrvoSave::SetFixedInt(OrvoSaveNames::FixedIntKeys::Room_, 1, 1);
    Out(0, 1200);
    Out(1, -60);
    ASSERT_TRUE(game.LoadProgramScenes());
    ASSERT_EQ(Play(MIRTH_ADS_ANGEL), app::kExitSuccess);
    const std::vector<int> gold = PrintedValues(game.Printed(), "gold");
    // Checked before indexing, as the values are used in pairs: 0 and 1 around the video, 2 and 3
    // around the trade. Gold may change between the pairs.
    ASSERT_EQ(gold.size(), 4u) << game.Printed();
    // The video's pay is held to a range, 309 to 358, while the trade below must be exact.
    EXPECT_GE(gold[1] - gold[0], 309);
    EXPECT_LE(gold[1] - gold[0], 358);
    EXPECT_EQ(gold[3] - gold[2], 125) << "the store's trade of one gem";
    EXPECT_FALSE(game.notifications().Scheduled().empty()) << "the pause left the reminders";

    // Goes on in the same harness, so it starts from the reminders and the clock the first script
    // left.
    ASSERT_EQ(Play(MIRTH_RETURN), app::kExitSuccess);
    EXPECT_TRUE(game.notifications().Scheduled().empty());
    // Room 0's pet was due 1200 s after the seeding, so it counts as back only once the clock has
    // moved on by 20 minutes.
    EXPECT_EQ(LoadedRoom::ID(), 0) << "the room of the pet that came back during the pause";
}

TEST_F(AdsE2e, FromSevenTripsTheCountdownsVideoPaysFiftyCoinsOrRingsThePetHome) {
    Seed(7);
    Out(0, 1200);
    ASSERT_TRUE(game.LoadProgramScenes());
    ASSERT_EQ(Play(MIRTH_COUNTDOWN_VIDEO), app::kExitSuccess);
    const std::vector<int> gold = PrintedValues(game.Printed(), "gold");
    ASSERT_EQ(gold.size(), 2u) << game.Printed();
    // True once the return date is no longer ahead of the clock. The video may end either way, so
    // the test accepts this or a gain of exactly 50.
    const bool rungHome = !(DateEvents::GetDate(CatTravelController::ReturnDateKey(0)) > game.trustedClock().Now());
    EXPECT_TRUE(gold[1] - gold[0] == 50 || rungHome) << gold[1] - gold[0];
}

}  // namespace
