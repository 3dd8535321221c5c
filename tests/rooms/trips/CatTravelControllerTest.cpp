/*
 * Checks the life of a pet's trip in room 0: the roll for item or gold, the trip's length, the
 * send, the return and the collection. A send writes a return date, a stealing flag and the item
 * brought to the preference store, and the later state is read from those keys, so many tests set
 * them directly. Random draws are scripted in the order the controller takes them, and clocks are
 * moved by hand. The last groups swap in other stores to check that a collection is kept whole
 * when the game is killed, a commit fails or the store file is lost.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <type_traits>
#include <variant>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/RunOptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/FakeBootClock.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SqlitePrefStore.h"
#include "engine/store/SystemTrustedClock.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "rooms/CatTravelController.h"
#include "rooms/ItemManager.h"
#include "rooms/trips/RoomFixture.h"
#include "support/KillPointStore.h"
#include "support/TempFolder.h"

namespace {

using Trips = CatTravelController;
using engine::DateTime;

class TripTest : public RoomFixture {
protected:
    void SetUp() override { LoadRoom(0); }

    DateTime Now() { return game.trustedClock().Now(); }
    // Writes only the date. The stealing flag is a separate key, and a test that wants a pet out
    // or back has to set both.
    void SetReturnDate(DateTime date) { DateEvents::UpdateDatePair("SteallingRoom_0", date); }
    int Int(const std::string& key) { return prefs().GetInt(key); }

    // Sends the pet with the roll, the bark and the loot index scripted.
    void SendWithRoll(int roll, int lootIndex = 0) {
        // A send with up to 30 collected trips uses exactly these three draws. Beyond that the
        // trip length takes a fourth, which this helper does not script.
        engine::Random::Script({roll, 0, lootIndex});
        // Unlike Travel, this sends without asking whether the pet is at home, so tests can call
        // it several times in a row without collecting.
        Trips::SendCatSteal();
    }
    // The kind of the last trip sent, as the analytics saw it.
    std::string LastTripType() {
        const auto& events = engine::Analytics::Recorded();
        // Walks backwards so that the newest trip wins over earlier ones. The kind is the second
        // parameter of the event, after the room, so index 1 depends on that order.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name == "CatTravel") return std::get<std::string>(it->params.at(1).second);
        }
        return "none";
    }
};

TEST_F(TripTest, RewardLevelFollowsTheShareOfOwnedItems) {
    // Both sides of each boundary are listed. An almost empty room, 0 to 4 items, has its own
    // level 5 and not the lowest one; from 5 items on the levels climb from 0 to 4, the last only
    // for a complete room of 100.
    const std::pair<int, int> owned_level[] = {{0, 5},  {4, 5},  {5, 0},  {19, 0}, {20, 1}, {49, 1},
                                               {50, 2}, {84, 2}, {85, 3}, {99, 3}, {100, 4}};
    for (const auto& [owned, level] : owned_level) {
        OwnItems(0, owned);
        EXPECT_EQ(Trips::RewardLevel(), level) << owned << " owned";
    }
}

TEST_F(TripTest, TheRollWeighsItemAgainstGoldByLevel) {
    struct Case {
        int owned;
        int draw;
        eTheftTypes roll;
    };
    // Ownership only grows, so the cases go up the levels.
    const Case cases[] = {
        {0, 99, eTheftTypes::GenericItem},  {5, 54, eTheftTypes::GenericItem}, {5, 55, eTheftTypes::Gold},  {5, 79, eTheftTypes::Gold},
        {20, 39, eTheftTypes::GenericItem}, {20, 40, eTheftTypes::Gold}, {50, 19, eTheftTypes::GenericItem},
        {50, 69, eTheftTypes::Gold},        {85, 34, eTheftTypes::GenericItem}, {85, 35, eTheftTypes::Gold},
        {100, 0, eTheftTypes::Gold},
    };
    for (const Case& c : cases) {
        OwnItems(0, c.owned);
        engine::Random::Script({c.draw});
        EXPECT_EQ(Trips::GetRandomTheftType(), c.roll) << c.owned << " owned, draw " << c.draw;
    }
    // No scripted draw fell outside the range asked for.
    EXPECT_TRUE(game.log().Texts(engine::LogLevel::Warning).empty());
}

TEST_F(TripTest, ACompleteRoomStillDrawsForItsGoldRoll) {
    OwnItems(0, 100);
    // The 3 is a probe. Had the complete room skipped its draw, the Range call below would read
    // the 7.
    engine::Random::Script({7, 3});
    EXPECT_EQ(Trips::GetRandomTheftType(), eTheftTypes::Gold);
    EXPECT_EQ(engine::Random::Range(0, 10), 3);
}

struct StreakCase {
    const char* name;
    int owned;
    // When empty, the key is not written at all, so the case also covers a store without a streak.
    // Type 0 stands for item trips and 2 for gold trips.
    std::optional<int> streakType;
    std::optional<int> streakCount;
    bool cheating;
    std::string rolls;     // I or G per trip
    std::string expected;  // the kinds scheduled
    // Type and count as stored after the last trip. A trip whose kind was switched by the cap
    // leaves the count at 0, not at 1.
    int typeAfter;
    int countAfter;
};

class StreakTest : public TripTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(StreakTest, StreaksOfOneKindAreCapped) {
    const StreakCase& c = GetParam();
    OwnItems(0, c.owned);
    if (c.streakType) prefs().SetInt("STREAK_TYPE", *c.streakType);
    if (c.streakCount) prefs().SetInt("STREAK_COUNT", *c.streakCount);
    Trips::isCheating = c.cheating;
    // Nothing is collected during the run, so the owned items and with them the level stay the
    // same for every roll.
    const auto level = static_cast<std::size_t>(Trips::RewardLevel());
    std::string kinds;
    for (char roll : c.rolls) {
        // Draw 0 is the lowest item draw. The last gold draw is the sum of both weights less one:
        // at level 2, with 20 for items and 50 for gold, that is 69.
        SendWithRoll(roll == 'I' ? 0 : Trips::ItemDropValues[level] + Trips::GoldDropValues[level] - 1);
        kinds += LastTripType() == "Item" ? 'I' : 'G';
    }
    EXPECT_EQ(kinds, c.expected);
    EXPECT_EQ(Int("STREAK_TYPE"), c.typeAfter);
    EXPECT_EQ(Int("STREAK_COUNT"), c.countAfter);
}

// In the first case five gold rolls follow an item trip: four go through and the fifth is turned
// into an item, which sets the type to 0 and the count to 0. Cheating turns gold rolls into items
// until the cap lets gold through, on the seventh trip from a fresh store and on the eighth after
// a gold trip. The last two cases start past the cap but have nothing to switch to: a complete
// room has no new item to bring and an empty one no owned item, so the rolled kind stays and the
// count still restarts.
INSTANTIATE_TEST_SUITE_P(
    Trips, StreakTest,
    ::testing::Values(
        StreakCase{"GoldAtLevel2AfterAnItemTrip", 50, 0, std::nullopt, false, "GGGGG", "GGGGI", 0, 0},
        StreakCase{"CheatingOnAFreshStore", 5, std::nullopt, std::nullopt, true, "GGGGGGG", "IIIIIIG", 2, 0},
        StreakCase{"CheatingAfterAGoldTrip", 5, 2, std::nullopt, true, "GGGGGGGG", "IIIIIIIG", 2, 0},
        StreakCase{"CompleteRoomForcedItemFallsBackToGold", 100, 2, 6, false, "G", "G", 2, 0},
        StreakCase{"EmptyRoomForcedGoldFallsBackToItem", 0, 0, 11, false, "I", "I", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TripTest, TripLengthsComeFromTheTableByCollectedTrips) {
    struct Case {
        int count;
        std::optional<int> lastRowsDraw;
        bool dev;
        double seconds;
    };
    // Up to 30 collected trips the count picks the row itself, and a negative count reads the
    // first row. Past 30 a draw picks among the last rows: 27 gives 20 minutes, 28 gives 30 and 30
    // gives 35. A dev run lasts 10 seconds whatever the row, yet still takes its draw.
    const Case cases[] = {
        {0, std::nullopt, false, 8},       {10, std::nullopt, false, 120},  {30, std::nullopt, false, 35 * 60},
        {31, 27, false, 20 * 60},          {31, 30, false, 35 * 60},        {500, 28, false, 30 * 60},
        {-3, std::nullopt, false, 8},      {0, std::nullopt, true, 10},     {40, 29, true, 10},
    };
    for (const Case& c : cases) {
        engine::RunOptions::Set({.dev = c.dev, .headless = true});
        // The first number picks the row. The 5 is left for the Range call below, which would read
        // something else if the length took no draw or a second one.
        if (c.lastRowsDraw) engine::Random::Script({*c.lastRowsDraw, 5});
        EXPECT_EQ((Trips::GetDateNextDateFromData(c.count) - Now()).TotalSeconds(), c.seconds) << c.count;
        // A count past the table took exactly one draw.
        if (c.lastRowsDraw) {
            EXPECT_EQ(engine::Random::Range(0, 10), 5);
        }
    }
    EXPECT_TRUE(game.log().Texts(engine::LogLevel::Warning).empty());
}

TEST_F(TripTest, ASendWritesTheTripKeysThenAnnouncesIt) {
    std::vector<std::string> journal;
    auto sent = Trips::CatSendToSteal.Connect([&] {
        // The listener records what is visible at the moment of the signal: the stealing flag is
        // already 1, but the analytics event has not been recorded yet. Swapping either step
        // changes this text.
        journal.push_back("keys " + std::to_string(Int("IsStealingAtRoom_0")) + " " +
                          std::to_string(engine::Analytics::Recorded().size()) + " events");
    });
    auto went = Trips::CatWentToSteal.Connect([&](int id) { journal.push_back("went " + std::to_string(id)); });

    engine::Random::Script({0, 3, 17});
    // The 4 is only handed on to the CatWentToSteal listeners; the keys checked below still belong
    // to room 0.
    EXPECT_TRUE(Trips::Travel(4));

    EXPECT_EQ(journal, (std::vector<std::string>{"keys 1 0 events", "went 4"}));
    EXPECT_EQ(DateEvents::GetDate("SteallingRoom_0"), Now().AddSeconds(8));
    EXPECT_EQ(Trips::ReturnDate(), Now().AddSeconds(8));
    EXPECT_EQ(Int("StealingSecondsInRoom_0"), 8);
    // The room is empty, so the loot index 17 falls on item 17 itself.
    EXPECT_EQ(Int("ItemAtRoom_0"), 17);
    EXPECT_EQ(Int("STREAK_TYPE"), 0);
    EXPECT_EQ(Int("STREAK_COUNT"), 1);
    EXPECT_EQ(engine::Analytics::Recorded(),
              (std::vector<engine::AnalyticsEvent>{{"CatTravel", {{"Room", 0}, {"Type", std::string("Item")}}}}));
    EXPECT_TRUE(game.log().Contains("Analytics: CatTravel {Room=0, Type=Item}"));
    EXPECT_FALSE(Trips::CanTravel());
}

TEST_F(TripTest, AGoldTripBringsAnOwnedItem) {
    OwnItems(0, 50);
    // 69 is the last gold draw at 50 owned items. The loot index then picks among the items
    // already owned, so 42 lands on an item that was unlocked before the trip.
    SendWithRoll(69, 42);
    EXPECT_EQ(LastTripType(), "Gold");
    EXPECT_EQ(Int("ItemAtRoom_0"), 42);
    EXPECT_TRUE(ItemManager::IsItemUnlocked(42, 0));
}

TEST_F(TripTest, TheStoredLengthFollowsTheDeviceClockButNeverGoesNegative) {
    // The return date comes from the trusted clock but the stored length is measured from the
    // device clock. A device 50 seconds behind makes an 8 second trip 58 seconds long.
    game.deviceClock().Set(Now().AddSeconds(-50));
    SendWithRoll(0);
    EXPECT_EQ(Int("StealingSecondsInRoom_0"), 58);

    // Flag and date are reset by hand, not by collecting, so the trip count stays 0 and the second
    // trip also lasts 8 seconds.
    prefs().SetInt("IsStealingAtRoom_0", 0);
    SetReturnDate(DateTime::MinValue());
    // An hour ahead, the difference would be 8 - 3600 = -3592 seconds; the stored length stops at
    // 0.
    game.deviceClock().Set(Now().AddSeconds(3600));
    SendWithRoll(0);
    EXPECT_EQ(Int("StealingSecondsInRoom_0"), 0);
}

TEST_F(TripTest, TheTripStateFollowsTheReturnDateAndTheFlag) {
    struct Case {
        std::optional<double> dateOffset;  // none: never set
        int flag;
        bool canTravel;
        bool isBack;
    };
    // Sending needs flag 0 and a date that is past or was never set. Being back needs flag 1 and a
    // date strictly past, so at the exact second of return the pet is neither back nor free. A
    // date still ahead blocks both, even with flag 0.
    const Case cases[] = {
        {std::nullopt, 0, true, false}, {-1, 0, true, false}, {-1, 1, false, true},
        {0, 1, false, false},           {60, 1, false, false}, {60, 0, false, false},
    };
    for (const Case& c : cases) {
        SetReturnDate(c.dateOffset ? Now().AddSeconds(*c.dateOffset) : DateTime::MinValue());
        prefs().SetInt("IsStealingAtRoom_0", c.flag);
        EXPECT_EQ(Trips::CanTravel(), c.canTravel) << c.dateOffset.value_or(-999) << " " << c.flag;
        EXPECT_EQ(Trips::CatIsBack(), c.isBack) << c.dateOffset.value_or(-999) << " " << c.flag;
    }
}

// The roll is announced before anything is scheduled (the pet's bark draws its voice there), and
// the send names the kind actually scheduled: an item roll in a complete room becomes a coin trip.
TEST_F(TripTest, ASendAnnouncesItsRollFirstAndNamesTheKindItScheduled) {
    std::vector<std::string> journal;
    auto rolled = Trips::CatTripRolled.Connect([&] {
        journal.push_back("rolled " + std::to_string(Int("IsStealingAtRoom_0")));
    });
    auto sent = Trips::CatSendToSteal.Connect([&](eTheftTypes kind) {
        journal.push_back(kind == eTheftTypes::GenericItem ? "item" : "gold");
    });
    SendWithRoll(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"rolled 0", "item"}));

    prefs().SetInt("IsStealingAtRoom_0", 0);
    SetReturnDate(DateTime::MinValue());
    // With all 100 items owned, the same item roll of 0 can only be scheduled as gold, and the
    // send signal has to name that kind.
    OwnItems(0, 100);
    journal.clear();
    SendWithRoll(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"rolled 0", "gold"}));
}

TEST_F(TripTest, APetOutOrBackCannotBeSentAgain) {
    ASSERT_TRUE(Trips::Travel(0));
    int raised = 0;
    // Connected after the first send, so the counter sees only what the refused attempts raise.
    auto went = Trips::CatWentToSteal.Connect([&](int) { ++raised; });
    auto sent = Trips::CatSendToSteal.Connect([&] { ++raised; });
    const DateTime due = Trips::ReturnDate();

    EXPECT_FALSE(Trips::Travel(0));
    // Nine seconds outlast the first trip's eight. The pet is back but not collected, and that
    // alone must still refuse a new trip.
    game.Advance(9);
    EXPECT_TRUE(Trips::CatIsBack());
    EXPECT_FALSE(Trips::Travel(0));

    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Trips::ReturnDate(), due);
    // One event, from the first send: a refused attempt reports nothing either.
    EXPECT_EQ(engine::Analytics::Recorded().size(), 1u);
}

TEST_F(TripTest, CollectingCountsTheTripOwnsTheItemAndSendsThePetHomeOnce) {
    engine::Random::Script({0, 0, 17});
    ASSERT_TRUE(Trips::Travel(0));
    game.Advance(9);
    std::vector<std::string> journal;
    auto back = Trips::CatIsBackFromSteal.Connect([&](int id) {
        // Reading the count inside the signal shows that the trip is already counted when
        // listeners hear of the return. The item's own signal comes after it.
        journal.push_back("back " + std::to_string(id) + " trips " + std::to_string(Trips::TravelCount()));
    });
    auto unlocked = ItemManager::ItemUnlocked.Connect([&](int id) { journal.push_back("item " + std::to_string(id)); });

    const auto trip = Trips::CollectTrip(0);
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->room, 0);
    EXPECT_EQ(trip->item, 17);
    EXPECT_TRUE(trip->newItem);
    EXPECT_EQ(journal, (std::vector<std::string>{"back 0 trips 1", "item 17"}));
    EXPECT_EQ(Int("TravelTimes"), 1);
    EXPECT_TRUE(ItemManager::IsItemUnlocked(17, 0));
    EXPECT_TRUE(DateEvents::GetDate("SteallingRoom_0").IsMinValue());
    EXPECT_EQ(Int("IsStealingAtRoom_0"), 0);
    // Collecting leaves the item key as it was. The flag and the date are what mark the pet as
    // home, so this key alone says nothing about a trip.
    EXPECT_EQ(Int("ItemAtRoom_0"), 17);
    EXPECT_TRUE(Trips::CanTravel());

    // A second tap, or a second reveal, finds nothing to collect.
    EXPECT_FALSE(Trips::CollectTrip(0));
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(Int("TravelTimes"), 1);
}

TEST_F(TripTest, CollectingAGoldTripUnlocksNothing) {
    OwnItems(0, 50);
    SendWithRoll(69, 3);
    game.Advance(9);
    int unlocked = 0;
    auto listen = ItemManager::ItemUnlocked.Connect([&](int) { ++unlocked; });

    const auto trip = Trips::CollectTrip(0);
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->item, 3);
    // The item is still named in the result, because the pet did bring it, but it was owned before
    // and so it is not new and raises no unlock signal.
    EXPECT_FALSE(trip->newItem);
    EXPECT_EQ(unlocked, 0);
    EXPECT_EQ(Int("TravelTimes"), 1);
}

TEST_F(TripTest, TheSecondTripLastsTheSecondRowAndADevRunTenSeconds) {
    ASSERT_TRUE(Trips::Travel(0));
    game.Advance(9);
    ASSERT_TRUE(Trips::CollectTrip(0));
    ASSERT_TRUE(Trips::Travel(0));
    // One collected trip moves the length on from 8 to 10 seconds, which is why the next advance
    // is 11 and not 9.
    EXPECT_EQ(Trips::ReturnDate(), Now().AddSeconds(10));

    game.Advance(11);
    ASSERT_TRUE(Trips::CollectTrip(0));
    engine::RunOptions::Set({.dev = true, .headless = true});
    ASSERT_TRUE(Trips::Travel(0));
    EXPECT_EQ(Trips::ReturnDate(), Now().AddSeconds(10));
    EXPECT_EQ(Int("StealingSecondsInRoom_0"), 10);
}

TEST_F(TripTest, TheRatePromptOpensFromTheThirteenthItemTripOrTheTwentySixthGoldTrip) {
    engine::SceneObject* rateMe = game.Create("RateMe");
    game.Create("PopUps")->AddComponent<PopUpManager>()->rateMe = engine::RefTo(rateMe);
    game.Step();
    // At 50 owned items both kinds can be rolled: 0 is an item and 69 the last gold draw.
    OwnItems(0, 50);
    struct Case {
        int trips;
        bool rated;
        // The postponement is compared with the device clock, not with the trusted clock that
        // return dates use.
        std::optional<double> nextPrompt;  // seconds from now on the device clock; none: never postponed
        bool item;
        bool opens;
    };
    // The same 13 trips open the prompt for an item and not for gold, which needs 26. A
    // postponement blocks it only while it lies ahead, and a player who has rated is not asked at
    // any count. No count goes above 30, so each send needs just the three draws that SendWithRoll
    // scripts.
    const Case cases[] = {
        {13, false, std::nullopt, true, true},  {12, false, std::nullopt, true, false},
        {13, false, std::nullopt, false, false}, {26, false, std::nullopt, false, true},
        {13, false, 3600, true, false},          {13, false, -60, true, true},
        {30, true, std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        rateMe->SetActive(false);
        prefs().SetInt("TravelTimes", c.trips);
        prefs().SetInt("Rated", c.rated ? 1 : 0);
        DateEvents::UpdateDatePair("NextRateMoment", c.nextPrompt ? game.deviceClock().Now().AddSeconds(*c.nextPrompt)
                                                                  : DateTime::MinValue());
        // Each case sends once more without collecting. Left in place, the streak would grow from
        // case to case and its cap could change the kind the case asks for.
        prefs().DeleteKey("STREAK_TYPE");
        prefs().DeleteKey("STREAK_COUNT");
        SendWithRoll(c.item ? 0 : 69);
        EXPECT_EQ(rateMe->activeSelf(), c.opens) << c.trips << (c.item ? " item" : " gold");
    }
}

class CollectKillTest : public RoomFixture {
protected:
    // Members are built before this body runs, so the store exists here, and it is installed
    // before SetUp loads the room and sends the pet.
    CollectKillTest() { engine::Services::Install<engine::PrefStore>(store); }
    void SetUp() override {
        LoadRoom(0);
        engine::Random::Script({0, 0, 17});
        ASSERT_TRUE(Trips::Travel(0));
        game.Advance(9);
        // Drops the tables gathered while loading and sending, so that the ones left for the tests
        // come from the collection alone.
        store->durable.clear();
    }

    static int IntIn(const test::KillPointStore::Table& table, const std::string& key) {
        auto it = table.find(key);
        // A key missing from a table counts as 0, so an item key that was not written yet reads as
        // not owned.
        return it == table.end() ? 0 : std::get<int>(it->second);
    }

    std::shared_ptr<test::KillPointStore> store = std::make_shared<test::KillPointStore>();
};

TEST_F(CollectKillTest, AKillAtAnyMomentLeavesTheTripEitherWhollyCollectedOrNot) {
    ASSERT_TRUE(Trips::CollectTrip(0));
    // Without any table the loop below would pass without checking anything.
    ASSERT_FALSE(store->durable.empty());
    const std::string never = DateTime::MinValue().ToString();
    // Each table is one state a kill could leave behind. The trip count decides which side it is
    // on, and the item, the flag and the date must all agree with it: for example, count 1 with
    // the flag still 1 would let the same trip be collected twice.
    for (const auto& table : store->durable) {
        const bool counted = IntIn(table, "TravelTimes") == 1;
        EXPECT_EQ(IntIn(table, "Room_17Item_0") == 1, counted);
        EXPECT_EQ(IntIn(table, "IsStealingAtRoom_0") == 0, counted);
        EXPECT_EQ(std::get<std::string>(table.at("SteallingRoom_0")) == never, counted);
    }
    // The loop alone would also accept tables in which nothing was ever collected; the last one
    // has to show the finished trip.
    EXPECT_EQ(IntIn(store->durable.back(), "TravelTimes"), 1);
}

TEST_F(CollectKillTest, ACollectionThatCannotBeStoredLeavesThePetBackWithItsLoot) {
    store->failCommits = true;
    EXPECT_FALSE(Trips::CollectTrip(0));
    EXPECT_TRUE(game.log().Contains("CatTravelController: the trip of room 0 could not be collected; it stays back with its loot"));
    // Commits work again from here. The failed attempt must have left no trace in the live state
    // either: the pet is back, no trip is counted, item 17 is locked, and the same trip can then
    // be collected.
    store->failCommits = false;
    EXPECT_TRUE(Trips::CatIsBack());
    EXPECT_EQ(Trips::TravelCount(), 0);
    EXPECT_FALSE(ItemManager::IsItemUnlocked(17, 0));
    EXPECT_TRUE(Trips::CollectTrip(0));
}

// Stores edited by hand.
TEST_F(TripTest, FlagsAndCountersTheGameNeverWritesReadAsTheirDefaultsWithAWarning) {
    struct Case {
        const char* key;
        engine::PrefValue value;
        const char* warning;
    };
    const Case cases[] = {
        {"IsStealingAtRoom_0", std::string("yes"),
         "CatTravelController: \"IsStealingAtRoom_0\" holds no whole number, which no trip writes; it reads 0"},
        {"IsStealingAtRoom_0", 7, "CatTravelController: \"IsStealingAtRoom_0\" holds 7, which no trip writes; it reads 0"},
    };
    for (const Case& c : cases) {
        // The date is past, so a flag of 1 would make the pet back and unable to leave. A flag
        // read as 0 gives the opposite answers, which is what tells the two readings apart.
        SetReturnDate(Now().AddSeconds(-5));
        // The cases hold text or a whole number, and each has to be stored under its own type,
        // because the two give different warnings.
        std::visit([&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) prefs().SetString(c.key, v);
            else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) prefs().SetInt(c.key, v);
        }, c.value);
        EXPECT_TRUE(Trips::CanTravel()) << c.warning;
        EXPECT_FALSE(Trips::CatIsBack()) << c.warning;
        EXPECT_TRUE(game.log().Contains(c.warning)) << c.warning;
    }
}

TEST_F(TripTest, HandEditedStreakAndTripCountsReadAsTheirDefaults) {
    prefs().SetInt("TravelTimes", -5);
    prefs().SetString("STREAK_COUNT", "lots");
    prefs().SetInt("STREAK_TYPE", 9);
    EXPECT_EQ(Trips::TravelCount(), 0);
    EXPECT_TRUE(game.log().Contains("CatTravelController: the trip count is -5; it reads 0"));

    SendWithRoll(0);
    // The count of -5 reads as 0, so the trip takes the first row and lasts 8 seconds.
    EXPECT_EQ(Trips::ReturnDate(), Now().AddSeconds(8));
    EXPECT_TRUE(game.log().Contains("CatTravelController: \"STREAK_TYPE\" holds 9, which no trip writes; it reads 0"));
    EXPECT_TRUE(game.log().Contains(
        "CatTravelController: \"STREAK_COUNT\" holds no whole number, which no trip writes; it reads 0"));
    EXPECT_EQ(Int("STREAK_TYPE"), 0);
    // Type and count both fall back to 0, so this item trip continues an item streak of none and
    // leaves it at 1.
    EXPECT_EQ(Int("STREAK_COUNT"), 1);
}

TEST_F(TripTest, ATripCountAtItsLimitStaysThere) {
    prefs().SetInt("TravelTimes", INT_MAX);
    // A count this high is past the table, so the send draws a fourth time for its length; 30
    // picks the 35 minute row.
    engine::Random::Script({0, 0, 0, 30});
    ASSERT_TRUE(Trips::Travel(0));
    EXPECT_EQ(Trips::ReturnDate(), Now().AddSeconds(35 * 60));
    game.Advance(35 * 60 + 1);
    ASSERT_TRUE(Trips::CollectTrip(0));
    // One more would overflow the int, and a count that went negative would read as 0 and start
    // the trip lengths again from the first row.
    EXPECT_EQ(Trips::TravelCount(), INT_MAX);
}

TEST_F(TripTest, AReturnDateBeyondAnyTripIsBroughtBackToTheLongestTrip) {
    SetReturnDate(*DateTime::TryParse("9000-01-01T00:00:00Z"));
    prefs().SetInt("IsStealingAtRoom_0", 1);
    // The cap is 40 minutes from the moment the date is first read.
    const DateTime latest = Now().AddSeconds(40 * 60);

    EXPECT_EQ(Trips::ReturnDate(), latest);
    EXPECT_TRUE(game.log().Contains("CatTravelController: the pet of room 0 was due back at 9000-01-01T00:00:00.000000Z, "
                                    "later than any trip; it is due at " + latest.ToString()));
    // The shortened date is written back. If it were worked out anew on every read, it would move
    // along with the clock and the pet would never arrive; after 20 minutes it must still be the
    // same date.
    EXPECT_EQ(DateEvents::GetDate("SteallingRoom_0"), latest);
    game.Advance(20 * 60);
    EXPECT_EQ(Trips::ReturnDate(), latest);
    game.Advance(20 * 60 + 1);
    EXPECT_TRUE(Trips::CatIsBack());
}

TEST_F(TripTest, AReturnDateLongPastOrUnreadableLetsThePetBeCollected) {
    // The first text is a real date far in the past, the second names a day that February does not
    // have. With the flag at 1 both must count as a finished trip, or the pet could be neither
    // sent nor collected.
    for (const char* stored : {"1900-05-05T00:00:00Z", "2026-02-30T10:00:00Z"}) {
        // The date store as a hand edit leaves it, read fresh.
        prefs().SetString("SavedTime_Key_0", "SteallingRoom_0");
        // The date sits under the name that SavedTime_Key_0 holds, so both entries are written
        // before the dates are loaded.
        prefs().SetString("SteallingRoom_0", stored);
        prefs().SetInt("IsStealingAtRoom_0", 1);
        DateEvents::LoadDateData();
        EXPECT_TRUE(Trips::CatIsBack()) << stored;
        EXPECT_TRUE(Trips::CollectTrip(0)) << stored;
        EXPECT_TRUE(Trips::CanTravel()) << stored;
    }
    EXPECT_EQ(Trips::TravelCount(), 2);
}

// No pet can be out for good: not on a clock kept far ahead, nor on one near the end of time.
TEST_F(TripTest, AKeptClockFarAheadIsDroppedSoATripStillSendsAndReturns) {
    for (const DateTime kept : {*DateTime::TryParse("2030-06-01T00:00:00Z"), DateTime::MaxValue()}) {
        SCOPED_TRACE(kept.ToString());
        prefs().SetString(engine::SystemTrustedClock::LastNowKey, kept.ToString());
        // The test keeps its own handle on the boot time that the new clock reads, and moves time
        // through it further down.
        auto boot = std::make_shared<engine::FakeBoot>();
        auto clock = std::make_shared<engine::SystemTrustedClock>(game.deviceClock(),
                                                                  std::make_unique<engine::FakeBootClock>(boot));
        engine::Services::Install<engine::TrustedClock>(clock);
        // Equal to the device clock, so the date kept in the store has been given up and does not
        // hold the clock in the far future.
        EXPECT_EQ(clock->Now(), game.deviceClock().Now());

        ASSERT_TRUE(Trips::CanTravel());
        SendWithRoll(0);
        const DateTime back = Trips::ReturnDate();
        ASSERT_GT(back, clock->Now());
        EXPECT_LT(back, clock->Now() + engine::TimeSpan::FromHours(1));
        EXPECT_FALSE(Trips::CatIsBack());
        // Moves past the return by one second, because a pet due exactly now is not back yet.
        boot->sinceBoot = boot->sinceBoot + (back - clock->Now()) + engine::TimeSpan::FromSeconds(1);
        EXPECT_TRUE(Trips::CatIsBack());
        // Collecting also frees the pet for the second kept date, where CanTravel is asserted
        // again.
        EXPECT_TRUE(Trips::CollectTrip(0));
    }
}

TEST_F(TripTest, AClockNearTheEndOfTimeSendsNobodyAndAStoredEndlessTripReadsAsBack) {
    // So close to the largest date no trip is started, not even the first one of 8 seconds, and
    // the flag stays untouched.
    game.trustedClock().Set(DateTime::MaxValue() - engine::TimeSpan::FromMinutes(5));
    EXPECT_FALSE(Trips::CanTravel());
    EXPECT_FALSE(Trips::Travel(0));
    EXPECT_EQ(Int("IsStealingAtRoom_0"), 0);

    game.trustedClock().Set(*DateTime::TryParse("2026-12-26T05:18:45Z"));
    // The very last date is handled apart from other dates too far ahead: those are shortened to
    // 40 minutes from now, while this one counts as back at once.
    SetReturnDate(DateTime::MaxValue());
    prefs().SetInt("IsStealingAtRoom_0", 1);
    EXPECT_TRUE(Trips::CatIsBack());
    EXPECT_TRUE(game.log().Contains("CatTravelController: the pet of room 0 was due back at the end of time; it is back"));
    EXPECT_TRUE(Trips::CollectTrip(0));
    EXPECT_TRUE(Trips::CanTravel());
}

TEST_F(TripTest, ABroughtItemOutsideTheRoomIsIgnoredButTheTripStillCounts) {
    // Items run from 0 to 99, so 100 is the first number past the end, next to one far above and
    // one below zero.
    for (int stored : {500, -3, 100}) {
        // The previous pass was collected, which cleared the date and the flag, so each pass puts
        // a returned pet in place again.
        SetReturnDate(Now().AddSeconds(-1));
        prefs().SetInt("IsStealingAtRoom_0", 1);
        prefs().SetInt("ItemAtRoom_0", stored);
        int unlocked = 0;
        auto listen = ItemManager::ItemUnlocked.Connect([&](int) { ++unlocked; });

        const auto trip = Trips::CollectTrip(0);
        ASSERT_TRUE(trip) << stored;
        EXPECT_FALSE(trip->item) << stored;
        EXPECT_FALSE(trip->newItem) << stored;
        EXPECT_EQ(unlocked, 0) << stored;
        EXPECT_TRUE(game.log().Contains("CatTravelController: \"ItemAtRoom_0\" holds " + std::to_string(stored) +
                                        ", no item of room 0; the pet brings none"));
        // Unlocking the stored number blindly would leave an ownership key for an item that the
        // room does not have.
        EXPECT_FALSE(prefs().HasKey("Room_" + std::to_string(stored) + "Item_0"));
    }
    EXPECT_EQ(Trips::TravelCount(), 3);
}

}  // namespace

namespace {

// The game on a store on disk, as a player runs it.
class TripBackupTest : public RoomFixture {
protected:
    TripBackupTest() { engine::Services::Install<engine::PrefStore>(store); }
    void SetUp() override { LoadRoom(0); }

    test::TempFolder folder;
    // Built from the folder above it and used by the store below it; members are built in the
    // order they are declared, so these three must keep theirs.
    std::filesystem::path file = folder.Path() / engine::SqlitePrefStore::FileName;
    std::shared_ptr<engine::SqlitePrefStore> store = std::make_shared<engine::SqlitePrefStore>(file);
};

TEST_F(TripBackupTest, ACollectedTripIsInTheBackupSoAStoreLostAfterItKeepsTheTrip) {
    engine::Random::Script({0, 0, 17});
    ASSERT_TRUE(Trips::Travel(0));
    game.Advance(9);
    ASSERT_TRUE(Trips::CollectTrip(0));
    // The game ends; then its file is lost.
    engine::Services::Install<engine::PrefStore>(std::make_shared<engine::MemoryPrefStore>());
    // The service list has just been given another store, so this drops the test's own handle as
    // well. The database should be closed before its file is emptied.
    store.reset();
    // Opening with trunc cuts the file to zero bytes, and the unnamed stream closes at the end of
    // the statement, before the file is opened again.
    std::ofstream(file, std::ios::binary | std::ios::trunc);

    // The file itself is now empty, so the trip count and the owned item read below can come only
    // from the backup.
    engine::SqlitePrefStore restored(file);
    EXPECT_EQ(restored.GetInt("TravelTimes"), 1);
    EXPECT_EQ(restored.GetInt("Room_17Item_0"), 1);
    EXPECT_EQ(restored.GetInt("IsStealingAtRoom_0"), 0);
}

}  // namespace
