/*
 * Checks how the countdown panel follows a pet's trip, from the stored return date to the
 * announcement that the pet is back, and how its bell and video offers cut a trip short or pay
 * coins. The tests put a trip into the store or start one through CatTravelController, load room
 * 0, then move the clock and run frames so the panel's tick can notice. Results are read from the
 * panel's label, the pet's animator flags and the rooms gathered in `raised`. A date written
 * straight to the store counts only after a room load or CheckTimers, so the order of those calls
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/effects/ParticleManager.h"
#include "core/popups/GenericConfirmation.h"
#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "core/wallet/Inventory.h"
#include "engine/anim/Animator.h"
#include "engine/platform/ScriptedAdNetwork.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"
#include "rooms/DoggoTimmer.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "services/ads/OrvoAds.h"
#include "shell/CanvasManager.h"
#include "support/Harness.h"

namespace {

using engine::AdEvent;
using engine::AdEventKind;

// The game scene's pet, countdown panel and ads gateway, a scripted ad network polled every frame,
// and room 0.
class CountdownTest : public ::testing::Test {
protected:
    // The scripted network is installed as the IAdNetwork service before OrvoAds is added, so the
    // ads gateway never exists without it. The fatal assert stops a test whose prefab lacks the
    // pet or the timer before anything dereferences them.
    void SetUp() override {
        ads = std::make_shared<engine::ScriptedAdNetwork>();
        engine::Services::Install<engine::IAdNetwork>(ads);
        adPoll = game.world().stages.input.Connect([this] { ads->Update(0); });
        game.Create("Ads")->AddComponent<OrvoAds>();
        game.Create("Stage");
        pet = Component<Doggo>(game.Instantiate("Prefabs/Doggo"));
        timer = Component<DoggoTimmer>(game.Instantiate("Prefabs/Trips/TripCountdown"));
        ASSERT_TRUE(pet && timer);
        game.Step();
        // Connected after the first frame, so `raised` holds just what is announced from here on.
        backs = DoggoTimmer::onCatBack.Connect([this](int room) { raised.push_back(room); });
    }

    // Gives null for a missing object as well as for a missing component, so one check in SetUp
    // covers both failures.
    template <class T>
    static T* Component(engine::SceneObject* object) {
        return object ? object->GetComponent<T>() : nullptr;
    }

    void SetTrips(int trips) { OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, trips); }
    // The pet of room 0 is out until `seconds` from now (or back, for a negative count).
    void SendPet(double seconds, int loot = 3) {
        // A trip is three stored values: the return date, the flag that the pet was sent, and the
        // item it brings. Writing them here announces nothing to a panel that is already counting,
        // so a test must load the room or call CheckTimers afterwards.
        DateEvents::UpdateDatePair("SteallingRoom_0", game.trustedClock().Now().AddSeconds(seconds));
        game.store().SetInt("IsStealingAtRoom_0", 1);
        game.store().SetInt("ItemAtRoom_0", loot);
    }
    void LoadRoom() {
        RoomController::LoadRoom(0);
        // A fatal assert in a helper leaves the helper alone; the calling test goes on after the
        // failure is recorded.
        ASSERT_EQ(LoadedRoom::ID(), 0);
    }
    std::string Seconds() { return timer->counter->text(); }
    bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
    bool Transition(const char* flag) { return pet->dogTransitions->GetBool(flag); }
    // The video the player watches reports these, in this order.
    void ScriptVideo(std::vector<AdEventKind> kinds) {
        std::vector<AdEvent> events;
        for (AdEventKind kind : kinds) events.push_back({.kind = kind});
        ads->ScriptNextVideo(events);
    }

    // Declared first and so destroyed last: the connection made to its input stage goes before the
    // harness does.
    test::Harness game;
    std::shared_ptr<engine::ScriptedAdNetwork> ads;
    engine::Connection adPoll;
    engine::Connection backs;
    Doggo* pet = nullptr;
    DoggoTimmer* timer = nullptr;
    std::vector<int> raised;
};

// With an empty store there is no trip at all, which counts as a pet at home: the load itself ends
// the countdown and leaves the label blank.
TEST_F(CountdownTest, ARoomWhosePetIsHomeEndsItsCountdownAtOnceAndAnnouncesTheRoom) {
    LoadRoom();
    EXPECT_EQ(raised, std::vector<int>{0});
    EXPECT_FALSE(Transition("IsOut"));
    EXPECT_FALSE(Transition("HasItem"));
    EXPECT_EQ(Seconds(), "");
    EXPECT_TRUE(Shown(pet->dogInHouse));
    EXPECT_FALSE(Shown(pet->dogOutside));
    // Four more ticks' worth of time must not announce the room a second time.
    game.StepSeconds(1);
    EXPECT_EQ(raised, std::vector<int>{0});
}

// The return date lies 5 s in the past while the sent flag is still set, so the pet is back but
// its trip is uncollected. That is what separates HasItem here from the empty store of the test
// before.
TEST_F(CountdownTest, APetBackWithLootComesHomeHoldingIt) {
    SendPet(-5);
    LoadRoom();
    EXPECT_EQ(raised, std::vector<int>{0});
    EXPECT_TRUE(Transition("HasItem"));
    EXPECT_FALSE(Transition("IsOut"));
}

TEST_F(CountdownTest, TheSecondsLeftAreShownRoundedWithGroupsAndAnS) {
    LoadRoom();
    // Loading with the pet at home has already announced room 0; clearing it lets the last check
    // prove that none of the running counts announces anything.
    raised.clear();
    // The fractions sit on both sides of a half: 90.4 goes down to 90 and 90.6 up to 91. 0.6 still
    // reads 1s, and 1234.4 shows the comma between groups.
    const std::pair<double, const char*> cases[] = {{90.4, "90s"}, {90.6, "91s"}, {1234.4, "1,234s"}, {0.6, "1s"}};
    for (const auto& [ahead, text] : cases) {
        SendPet(ahead);
        // CheckTimers makes the panel read the newly stored date; without it the label would keep
        // the previous case's count.
        timer->CheckTimers();
        EXPECT_EQ(Seconds(), text) << ahead << " s ahead";
        EXPECT_TRUE(Transition("IsOut"));
        EXPECT_FALSE(Shown(pet->dogInHouse));
    }
    EXPECT_TRUE(raised.empty());
}

TEST_F(CountdownTest, TheCountdownTicksFourTimesASecondAndEndsWhenThePetIsDue) {
    SendPet(60.2);
    LoadRoom();
    EXPECT_EQ(Seconds(), "60s");
    // 20 s leave 40.2 s of the 60.2, and even with the quarter second of the tick taken off,
    // 39.95, the label rounds to 40. The next 41 s pass the return date, so the following tick
    // ends the count.
    game.Advance(20);
    game.StepSeconds(0.25);
    EXPECT_EQ(Seconds(), "40s");
    EXPECT_TRUE(raised.empty());
    game.Advance(41);
    game.StepSeconds(0.25);
    EXPECT_EQ(raised, std::vector<int>{0});
    EXPECT_FALSE(Transition("IsOut"));
    EXPECT_TRUE(Transition("HasItem"));
    EXPECT_TRUE(Shown(pet->dogInHouse));
}

// Here the trip starts through the service instead of the store, and the panel and the figure
// react without a CheckTimers call from the test.
TEST_F(CountdownTest, ATripSentByTheTripServiceStartsTheCountAndSendsTheFigureOut) {
    LoadRoom();
    raised.clear();
    ASSERT_TRUE(CatTravelController::Travel(0));
    EXPECT_TRUE(Transition("IsOut"));
    EXPECT_FALSE(Shown(pet->dogInHouse));
    EXPECT_FALSE(Seconds().empty());
    EXPECT_TRUE(raised.empty());
}

// The count learns of a moved date from the trip service at its next tick, without a restart (no
// send is announced); a date written to the store behind its back is not polled.
TEST_F(CountdownTest, TheCountFollowsAReturnDateTheTripServiceMovesNotTheStoreKey) {
    SendPet(600);
    LoadRoom();
    int sends = 0;
    // Counts announced sends. It must stay at 0, which proves that the later label changes come
    // from the moved date and not from a restarted trip.
    const auto sent = CatTravelController::CatWentToSteal.Connect([&](int) { ++sends; });
    // The stored date is already past, yet the panel goes on from the 600 s it knows: after one
    // tick 599.75 s still rounds to 600.
    DateEvents::UpdateDatePair("SteallingRoom_0", game.trustedClock().Now().AddSeconds(-1));
    game.StepSeconds(0.25);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Seconds(), "600s");

    ASSERT_TRUE(CatTravelController::MoveReturnDate(game.trustedClock().Now().AddSeconds(30.25)));
    // Moving the date does not touch the label by itself; the new count appears with the next
    // tick.
    EXPECT_EQ(Seconds(), "600s");
    game.StepSeconds(0.25);
    EXPECT_EQ(Seconds(), "30s");
    // The pet's own shortcut reaches the panel by the same route: one tick later the label reads
    // 3s, and 3 s after that the pet is due.
    pet->HackThreeSeconds();
    game.StepSeconds(0.25);
    EXPECT_EQ(Seconds(), "3s");
    game.Advance(3);
    game.StepSeconds(0.25);
    EXPECT_EQ(raised, std::vector<int>{0});
    EXPECT_EQ(sends, 0);
}

TEST_F(CountdownTest, TheFirstBellOnThePanelIsFreeAndBringsThePetBackWithinATick) {
    SetTrips(3);
    SendPet(600);
    LoadRoom();
    // The coins are there so that a wrongly charged bell would show as a balance below 500.
    Inventory::AddCoins(500);
    timer->bellButton->onClick();
    EXPECT_EQ(game.store().GetInt("BellUsed"), 1);
    // A moment past the return date the bell has set, then one tick, is enough for the panel to
    // announce the room.
    game.Advance(0.1);
    game.StepSeconds(0.25);
    EXPECT_EQ(raised, std::vector<int>{0});
    EXPECT_EQ(Inventory::GetCoinCount(), 500);
    EXPECT_TRUE(CatTravelController::CatIsBack());
}

// The bell after its free first use: a question, and the coins go only when the pet is still out
// and the coins still cover it by the time the player says yes.
TEST_F(CountdownTest, APaidBellChargesOnlyWhenConfirmedForAPetStillOutWithTheCoins) {
    // During the tutorials the bell costs nothing, so they are marked done to get a real price.
    for (const char* flag : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"}) {
        game.store().SetInt(flag, 1);
    }
    engine::SceneObject* shell = game.Create("Canvas");
    auto* canvas = shell->AddComponent<CanvasManager>();
    engine::SceneObject* dialogObject = game.Create("Confirmation", shell);
    auto* dialog = dialogObject->AddComponent<GenericConfirmation>();
    // The dialog is its own window object, so whether that object is active tells if the question
    // is open.
    dialog->confirmation = dialogObject->ref();
    canvas->confirmation = engine::RefTo(dialog);
    // Marks the free first use as spent, so a click leads to the question.
    game.store().SetInt("BellUsed", 1);
    SetTrips(3);
    LoadRoom();
    const int price = Inventory::GetBellPrice(0);
    // With a price of 0 the charged and uncharged cases would expect the same balance and the test
    // would prove nothing.
    ASSERT_GT(price, 0);

    enum class Meanwhile { Nothing, PetCameBack, CoinsSpent };
    const std::pair<Meanwhile, bool> cases[] = {
        {Meanwhile::Nothing, true}, {Meanwhile::PetCameBack, false}, {Meanwhile::CoinsSpent, false}};
    for (const auto& [meanwhile, charged] : cases) {
        SendPet(600);
        timer->CheckTimers();
        // Later cases start from an empty wallet, because the end of each case spends what is
        // left, so they hold exactly one bell's price.
        Inventory::AddCoins(price);
        const int before = Inventory::GetCoinCount();
        timer->bellButton->onClick();
        ASSERT_TRUE(dialogObject->activeSelf());
        if (meanwhile == Meanwhile::PetCameBack) {
            // One second past the 600 s trip, so the pet is home on its own before the player
            // answers.
            game.Advance(601);
            game.StepSeconds(0.25);
        }
        if (meanwhile == Meanwhile::CoinsSpent) {
            ASSERT_TRUE(Inventory::PurchaseWithCoins(before));
        }
        // Read after the interlude, so the comparison measures the confirmation alone. With the
        // coins spent it is 0 and must stay 0; with nothing in between it must drop by the price.
        const int atAnswer = Inventory::GetCoinCount();
        dialog->Confirm();
        EXPECT_FALSE(dialogObject->activeSelf());
        EXPECT_EQ(Inventory::GetCoinCount(), atAnswer - (charged ? price : 0));
        game.Advance(0.1);
        game.StepSeconds(0.25);
        // Without the coins the pet stays out.
        const bool back = meanwhile != Meanwhile::CoinsSpent;
        EXPECT_EQ(CatTravelController::CatIsBack(), back) << static_cast<int>(meanwhile);
        if (back) {
            ASSERT_TRUE(CatTravelController::CollectTrip(0));  // for the next case
        }
        Inventory::PurchaseWithCoins(Inventory::GetCoinCount());
    }
}

TEST_F(CountdownTest, TheMinigameScreenMovesThePanelAwayAtTheNextTickAndBack) {
    engine::SceneObject* minigame = game.Create("Minigame");
    // Inactive while the room loads, so the panel starts at its normal place.
    minigame->SetActive(false);
    timer->migameObj = minigame->ref();
    SendPet(600);
    LoadRoom();
    engine::Transform& panel = timer->timerUI->object().transform();
    minigame->SetActive(true);
    // Activating the minigame moves nothing yet; the panel looks at it on its tick, a quarter
    // second later at most.
    EXPECT_EQ(panel.localPosition(), (engine::Vec2{0, 11}));
    game.StepSeconds(0.25);
    EXPECT_EQ(panel.localPosition(), (engine::Vec2{0, 1200}));
    minigame->SetActive(false);
    game.StepSeconds(0.25);
    EXPECT_EQ(panel.localPosition(), (engine::Vec2{0, 11}));
}

// Adds nothing to the fixture; it gives the video offer tests a suite name of their own.
class AdOfferTest : public CountdownTest {};

TEST_F(AdOfferTest, FewerThanSevenCollectedTripsNeverOfferAVideo) {
    SetTrips(6);
    SendPet(600);
    LoadRoom();
    // Far beyond the 1.2 s after which an offer would appear from seven trips on.
    game.StepSeconds(5);
    EXPECT_FALSE(Shown(timer->adsBanner));
}

TEST_F(AdOfferTest, FromSevenTripsTheOfferShowsAfterOnePointTwoSecondsOrOnceAVideoIsReady) {
    SetTrips(7);
    SendPet(600);
    LoadRoom();
    // 1.15 s is just short of the 1.2 s delay; the further 0.1 s makes 1.25 and passes it.
    game.StepSeconds(1.15);
    EXPECT_FALSE(Shown(timer->adsBanner));
    game.StepSeconds(0.1);
    EXPECT_TRUE(Shown(timer->adsBanner));

    // No video at first: the offer waits for the poll after one is ready.
    timer->HideAd();
    ads->SetVideoAvailable(false);
    // Starts the offer's wait again, this time with no video to show.
    timer->CheckTimers();
    game.StepSeconds(3);
    EXPECT_FALSE(Shown(timer->adsBanner));
    ads->SetVideoAvailable(true);
    game.StepSeconds(0.5);
    EXPECT_TRUE(Shown(timer->adsBanner));
}

TEST_F(AdOfferTest, SixteenDrawsInAHundredOfferTheBellAndTheRestOfferCoins) {
    SetTrips(7);
    SendPet(600);
    LoadRoom();
    // The draws are the edges of both ranges: 0 to 15 are the sixteen that give type 1, the bell,
    // and 16 to 99 the eighty-four that give type 0, the coins.
    const std::pair<int, int> draw_type[] = {{0, 1}, {15, 1}, {16, 0}, {99, 0}};
    for (const auto& [draw, type] : draw_type) {
        // Scripted before CheckTimers restarts the offer, so this draw is the one that decides the
        // type shown 1.25 s later.
        engine::Random::Script({draw});
        timer->CheckTimers();
        game.StepSeconds(1.25);
        EXPECT_EQ(timer->adType, type) << "draw " << draw;
        EXPECT_EQ(Shown(timer->bellAd), type == 1) << "draw " << draw;
        EXPECT_EQ(Shown(timer->coinsAd), type == 0) << "draw " << draw;
        EXPECT_TRUE(Shown(timer->adTxt));
        EXPECT_FALSE(Shown(timer->surveyAd));
    }
}

TEST_F(AdOfferTest, TheBellVideoBringsThePetBackOnceRewardedAndClosedInEitherOrder) {
    SetTrips(7);
    const std::vector<AdEventKind> orders[] = {{AdEventKind::VideoRewarded, AdEventKind::VideoClosed},
                                               {AdEventKind::VideoClosed, AdEventKind::VideoRewarded}};
    for (const auto& order : orders) {
        SendPet(600);
        LoadRoom();
        // Loading the room may announce it; clearing leaves the announcement that the video
        // causes.
        raised.clear();
        engine::Random::Script({0});
        game.StepSeconds(1.25);
        ASSERT_EQ(timer->adType, 1);
        // The script must be in place before the click, since the click starts the video that
        // plays it.
        ScriptVideo(order);
        timer->adButton->onClick();
        game.Step();
        game.Advance(0.1);
        game.StepSeconds(0.3);
        EXPECT_EQ(raised, std::vector<int>{0});
        EXPECT_FALSE(Shown(timer->adsBanner));
        EXPECT_TRUE(CatTravelController::CatIsBack());
    }
}

TEST_F(AdOfferTest, TheCoinsVideoPaysFiftyCoinsOnceFourSingleCoinsAndTheRest) {
    game.Create("Icons")->AddComponent<ParticleManager>();
    SetTrips(7);
    SendPet(600);
    LoadRoom();
    // 50 falls in the coin range of the draw.
    engine::Random::Script({50});
    game.StepSeconds(1.25);
    ASSERT_EQ(timer->adType, 0);
    const int before = Inventory::GetCoinCount();
    std::vector<int> balances;
    // Notes each balance relative to the start, so the list shows the steps of the payout and not
    // just its sum.
    engine::Connection coins = Inventory::CoinCountChanged.Connect([&](int balance) { balances.push_back(balance - before); });
    ScriptVideo({AdEventKind::VideoRewarded, AdEventKind::VideoEnded, AdEventKind::VideoClosed});
    timer->adButton->onClick();
    game.StepSeconds(1);
    // Four single coins and then the remaining 46 in one step. A reward paid twice would go past
    // 50.
    EXPECT_EQ(balances, (std::vector<int>{1, 2, 3, 4, 50}));
    EXPECT_FALSE(Shown(timer->adsBanner));
    EXPECT_EQ(ads->Made().videosShown, 1);
}

TEST_F(AdOfferTest, AVideoClosedEarlyOrNotShownRewardsNothing) {
    SetTrips(7);
    SendPet(600);
    LoadRoom();
    engine::Random::Script({0});
    game.StepSeconds(1.25);
    // Closed without a reward event, so the bell must not ring. The offer stays up, which lets the
    // second click start another video without a new wait.
    ScriptVideo({AdEventKind::VideoClosed});
    timer->adButton->onClick();
    game.StepSeconds(0.5);
    ScriptVideo({{AdEventKind::VideoShowFailed}});
    timer->adButton->onClick();
    game.StepSeconds(0.5);
    // The failed attempt counts among the videos shown, so 2 proves that both clicks reached the
    // network.
    EXPECT_EQ(ads->Made().videosShown, 2);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(Shown(timer->adsBanner));
    EXPECT_FALSE(CatTravelController::CatIsBack());
}

}  // namespace
