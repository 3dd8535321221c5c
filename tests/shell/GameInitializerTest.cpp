/*
 * Follows the component that starts the game. Creating it wipes the store for a player who has not
 * finished the first tutorial, apart from a few settings; the next frames stamp or read the first
 * login, report a return day to analytics and load a room chosen from the tutorial flags and the
 * last room. Tests therefore prepare the store first, then create the component, then step frames.
 * The last group covers a development tool that rebuilds a small saved game, all or nothing.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/save/DateEvents.h"
#include "core/popups/GenericConfirmation.h"
#include "core/popups/PopUpManager.h"
#include "core/save/TutorialFlags.h"
#include "engine/store/SqlitePrefStore.h"
#include "engine/ui/Label.h"
#include "engine/util/Services.h"
#include "pets/KittyShuffle.h"
#include "rooms/LoadedRoom.h"
#include "support/KillPointStore.h"
#include "support/TempFolder.h"
#include "core/wallet/Inventory.h"
#include "engine/scene/RunOptions.h"
#include "engine/store/TimeSpan.h"
#include "shell/GameInitializer.h"

namespace shell_test {
namespace {

using engine::TimeSpan;

class FirstFrame : public ShellTest {
protected:
    GameInitializer* StartGame() {
        // Adding the component already does the wipe, as the tests that check the store without
        // stepping a frame show. Anything the wipe should meet has to be stored before this call.
        auto* game = Create("GameInitializer")->AddComponent<GameInitializer>();
        return game;
    }
    void FinishTutorials() {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
    }
    engine::DateTime Now() { return h.trustedClock().Now(); }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : h.analytics()) names.push_back(e.name);
        return names;
    }
};

TEST_F(FirstFrame, AFreshStartWipesAllButThePlayersSettingsAndStampsTheFirstLogin) {
    engine::PrefStore& store = h.store();
    store.SetFloat("MUSIC_LEVEL", 0.35f);
    store.SetInt("MUTED", 1);
    store.SetInt("SAVED_LANGUAGE", 34);
    store.SetInt("NOTIFLOCK", 1);
    store.SetInt("Room_1", 1);
    store.SetString("CatName_3", "Puff");
    StartGame();
    EXPECT_EQ(store.GetFloat("MUSIC_LEVEL"), 0.35f);
    EXPECT_EQ(store.GetInt("MUTED"), 1);
    EXPECT_EQ(store.GetInt("SAVED_LANGUAGE"), 34);
    EXPECT_EQ(store.GetInt("NOTIFLOCK"), 1);
    EXPECT_FALSE(store.HasKey("Room_1"));
    EXPECT_FALSE(store.HasKey("CatName_3"));
    EXPECT_EQ(DateEvents::GetDate(GameInitializer::FirstLoginKey), Now());
}

TEST_F(FirstFrame, TheWipeLeavesNoCachedStateToBeWrittenBack) {
    h.store().SetInt("gold", 500);
    // Reading the balance here gives the wallet a chance to hold 500 in memory. If the wipe
    // cleared the store alone, AddCoins(1) could then write 501 back.
    EXPECT_EQ(Inventory::GetCoinCount(), 500);
    DateEvents::UpdateDatePair("SteallingRoom_0", Now());
    StartGame();
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
    Inventory::AddCoins(1);
    EXPECT_EQ(h.store().GetInt("gold"), 1) << "the old balance never comes back";
    EXPECT_EQ(DateEvents::GetDate("SteallingRoom_0"), engine::DateTime::MinValue());
    EXPECT_FALSE(h.store().HasKey("SteallingRoom_0"));
}

TEST_F(FirstFrame, APlayerPastTheFirstTutorialIsNotWiped) {
    TutorialFlags::FinishTutorial();
    h.store().SetInt("Room_1", 1);
    StartGame();
    EXPECT_EQ(h.store().GetInt("Room_1"), 1);
    EXPECT_FALSE(h.store().HasKey(GameInitializer::FirstLoginKey));
}

TEST_F(FirstFrame, ANewPlayerGetsRoomZeroOneFrameLater) {
    h.store().SetInt("LastRoom", 2);
    StartGame();
    h.Step(1);
    EXPECT_EQ(LoadedRoom::ID(), -1) << "it waits a frame";
    h.Step(1);
    EXPECT_EQ(LoadedRoom::ID(), 0);
    EXPECT_TRUE(h.log().Contains("GameInitializer: no tutorial check; the first tutorial does not start"));
}

TEST_F(FirstFrame, APlayerBetweenTutorialsGetsNothingLoadedHere) {
    TutorialFlags::FinishTutorial();
    StartGame();
    h.Step(3);
    EXPECT_EQ(LoadedRoom::ID(), -1);
}

TEST_F(FirstFrame, TheDecisionRunsOncePerProcess) {
    FinishTutorials();
    h.store().SetInt("LastRoom", 1);
    StartGame();
    h.Step(2);
    ASSERT_EQ(LoadedRoom::ID(), 1);
    // The stored room changes and a second component is created, as when the game scene loads
    // again. Room 1 staying loaded shows that the decision is remembered outside the component.
    h.store().SetInt("LastRoom", 2);
    StartGame();
    h.Step(3);
    EXPECT_EQ(LoadedRoom::ID(), 1);
}

TEST_F(FirstFrame, APlayerWhoseGameCannotBeSavedIsToldOnceInTheYesNoDialogAndPlaysOn) {
    Create("PopUps")->AddComponent<PopUpManager>();
    engine::SceneObject* root = Create("Confirmation");
    auto* dialog = root->AddComponent<GenericConfirmation>();
    engine::SceneObject* box = Create("Dialog", root, false);
    dialog->confirmation = box->ref();
    dialog->questionLabel = engine::RefTo(Create("Question", box)->AddComponent<engine::Label>());
    // A save folder that is a file: the store plays from memory.
    test::TempFolder folder;
    std::ofstream(folder.Path() / "a-file") << "not a folder";
    engine::Services::Install<engine::PrefStore>(
        std::shared_ptr<engine::PrefStore>(engine::SqlitePrefStore::OpenInFolder(folder.Path() / "a-file" / "user")));

    StartGame();
    h.Step(2);
    ASSERT_TRUE(box->activeSelf());
    EXPECT_EQ(dialog->questionLabel->text(), GameInitializer::NothingKeptQuestion);
    // Answered No, as the back key or a window opening over it answers it: the game plays on.
    dialog->Decline();
    h.Step(1);
    EXPECT_FALSE(h.world().quitRequested());
    StartGame();  // the game scene again, in the same run
    h.Step(3);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(FirstFrame, AStoredLastRoomOutsideTheRoomsGivesRoomZero) {
    FinishTutorials();
    h.store().SetInt("LastRoom", 7);
    StartGame();
    h.Step(2);
    EXPECT_EQ(LoadedRoom::ID(), 0);
}

struct ReturnCase {
    const char* name;
    double hoursSinceFirstLogin;  // negative: the clock was set back
    int daysReturnBefore;         // -1: absent
    int daysReturnAfter;          // -1: absent
    std::vector<std::string> events;
};

class ReturnDay : public FirstFrame, public ::testing::WithParamInterface<ReturnCase> {};

// A day is reported if it is from 1 to 6 and above the day stored last; reporting it also stores
// it. Skipped days are not made up for: 98 hours with day 1 stored gives day 4 and a single event.
TEST_P(ReturnDay, IsReportedOnceInRisingOrderUpToTheSixthDay) {
    const ReturnCase& c = GetParam();
    FinishTutorials();
    DateEvents::UpdateDatePair(GameInitializer::FirstLoginKey, Now() - TimeSpan::FromHours(c.hoursSinceFirstLogin));
    if (c.daysReturnBefore >= 0) h.store().SetInt(GameInitializer::DaysReturnKey, c.daysReturnBefore);
    GameInitializer* game = StartGame();
    h.Step(2);
    EXPECT_EQ(Events(), c.events);
    if (c.daysReturnAfter < 0) {
        EXPECT_FALSE(h.store().HasKey(GameInitializer::DaysReturnKey));
    } else {
        EXPECT_EQ(h.store().GetInt(GameInitializer::DaysReturnKey), c.daysReturnAfter);
    }
    // The cast drops the fraction toward zero, so 29 hours give 1 and -30 hours give -1; the
    // negative count is kept here though nothing is reported for it.
    EXPECT_EQ(game->totalDaysInApp, static_cast<int>(c.hoursSinceFirstLogin / 24));
}

// SameDayAgain has 30 hours, still day 1, which is already stored. SeventhDay has 169 hours, day
// 7, past the last reported day, so the stored 3 stays.
INSTANTIATE_TEST_SUITE_P(
    Days, ReturnDay,
    ::testing::Values(ReturnCase{"SecondDay", 29, -1, 1, {"BackAtDay_1"}},
                      ReturnCase{"SameDayAgain", 30, 1, 1, {}},
                      ReturnCase{"SkippedDays", 24 * 4 + 2, 1, 4, {"BackAtDay_4"}},
                      ReturnCase{"SixthDay", 24 * 6 + 1, 5, 6, {"BackAtDay_6"}},
                      ReturnCase{"SeventhDay", 24 * 7 + 1, 3, 3, {}},
                      ReturnCase{"ClockSetBack", -30, -1, -1, {}},
                      ReturnCase{"FirstHours", 5, -1, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstFrame, AMissingFirstLoginIsStampedAtTheFirstFrame) {
    FinishTutorials();
    // The date is written with the current time, so no time has passed since the first login and
    // there is no return day to report.
    StartGame();
    h.Step(2);
    EXPECT_EQ(DateEvents::GetDate(GameInitializer::FirstLoginKey), Now());
    EXPECT_TRUE(Events().empty());
}

class Checkpoint : public FirstFrame {
protected:
    void Dev(bool dev) { engine::RunOptions::Set({.dev = dev, .headless = true}); }
    // The run options are global to the process, so the destructor turns the development mode off
    // again for the tests that follow.
    ~Checkpoint() override { Dev(false); }
};

TEST_F(Checkpoint, RebuildsTheSmallSavedGameInADevelopmentRun) {
    Dev(true);
    TutorialFlags::FinishTutorial();
    GameInitializer* game = StartGame();
    // These are stored after StartGame. Cat_4 is the one the checkpoint keeps; Cat_9 and the coins
    // show that other progress is dropped.
    h.store().SetInt("Cat_9", 1);
    h.store().SetInt("Cat_4", 1);
    h.store().SetInt("gold", 70);
    game->SetCheckPointGardenOne();
    EXPECT_EQ(h.store().Keys(), (std::vector<std::string>{"CatBox_0", "Cat_4", "Room_0", "Room_0Item_0",
                                                         "Room_0_Slot_0", "Room_1", "Room_1Item_0", "Room_1_Slot_2",
                                                         "Room_5Item_0", "Room_6Item_0", "Tutorial_Finished_Shed"}));
    // 0 is a real pet number here, so the default is set to -1 to keep a missing key from passing
    // as pet 0.
    EXPECT_EQ(h.store().GetInt("Room_0_Slot_0", -1), 0) << "pet 0 stands in the first room";
    EXPECT_EQ(h.store().GetInt("Room_1_Slot_2"), 4) << "the owned cat stands in the garden";
}

TEST_F(Checkpoint, ACheckpointTheStoreCannotKeepSaysSoAndLeavesNoPetStanding) {
    Dev(true);
    GameInitializer* game = StartGame();
    // The store is swapped after StartGame, so the start-up wipe does not touch Cat_4, and
    // failCommits is raised once Cat_4 is in.
    auto store = std::make_shared<test::KillPointStore>();
    store->SetInt("Cat_4", 1);
    store->failCommits = true;
    engine::Services::Install<engine::PrefStore>(store);
    game->SetCheckPointGardenOne();
    EXPECT_TRUE(h.log().Contains("GameInitializer: the checkpoint could not be kept; the saved game stands as it was"));
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"Cat_4"});
    // The taken places are kept apart from the store, so a failed commit has to leave them empty
    // as well, or pets would stand in places that were not saved.
    EXPECT_TRUE(KittyShuffle::takenNodes().empty()) << "the walking pets' places agree with the store";
}

TEST_F(Checkpoint, DoesNothingOutsideADevelopmentRun) {
    Dev(false);
    TutorialFlags::FinishTutorial();
    GameInitializer* game = StartGame();
    h.store().SetInt("gold", 70);
    game->SetCheckPointGardenOne();
    EXPECT_EQ(h.store().GetInt("gold"), 70);
    EXPECT_TRUE(h.log().Contains("GameInitializer: the checkpoint is a development tool; nothing was changed"));
}

}  // namespace
}  // namespace shell_test
