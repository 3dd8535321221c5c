// The tutorial's widgets: the controls that arrive with the trips, the one-time reveals, the safe's
// hint, the lock decorations and the rooms' droppings count.
#include <gtest/gtest.h>

#include <string>

#include "core/save/TutorialFlags.h"
#include "engine/scene/SceneObject.h"
#include "progression/HideLock.h"
#include "progression/InsideUI.h"
#include "progression/OpenOnce.h"
#include "progression/OutsideUI.h"
#include "progression/PoopSpawner.h"
#include "progression/SafeBoxTutorial.h"
#include "rooms/ItemManager.h"
#include "rooms/RoomController.h"
#include "shell/CanvasManager.h"
#include "support/Harness.h"

namespace {

// The test framework builds a new fixture, and with it a new harness, for each test, so trips and
// flags saved by one do not carry over to another.
class TutorialWidgets : public ::testing::Test {
protected:
    // An object that starts inactive, so that its widget's enable is the test's to make.
    engine::SceneObject* Hidden(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = h.Create(name, parent);
        // Switched off before any component is added, so that fields such as onceKey or bell can
        // be filled in before the widget is enabled and reads them.
        object->SetActive(false);
        return object;
    }

    test::Harness h;
};

TEST_F(TutorialWidgets, TheCountdownAndThePetShowTheControlsTheTripCountHasBroughtEachTimeTheyShow) {
    // The bell comes with trip 6 and the pet controls with trip 1. The minigames come with trip 2
    // but step aside at trip 6 until the bell has been used: 6 trips with an unused bell show the
    // bell alone, without price or minigames, and once it is used all three show.
    struct Case {
        int trips;
        bool bellUsed;
        bool bell, bellPrice, minigames, petControls;
    };
    // Below the bell's trip its tag keeps what it had: it starts shown here, so a change would show.
    for (const Case& c : {Case{0, true, false, true, false, false}, Case{1, true, false, true, false, true},
                          Case{2, false, false, true, true, true}, Case{5, true, false, true, true, true},
                          Case{6, false, true, false, true, true}, Case{6, true, true, true, true, true}}) {
        SCOPED_TRACE("trips " + std::to_string(c.trips) + (c.bellUsed ? ", bell used" : ", bell not used"));
        h.store().SetInt("TravelTimes", c.trips);
        h.store().SetInt("BellUsed", c.bellUsed ? 1 : 0);

        // Objects of earlier rounds stay in the scene under the same names, so the checks go
        // through these pointers and not through a search by name.
        engine::SceneObject* countdown = Hidden("Countdown");
        auto* outside = countdown->AddComponent<OutsideUI>();
        engine::SceneObject* bell = Hidden("Bell", countdown);
        engine::SceneObject* price = h.Create("BellPrice", countdown);
        engine::SceneObject* minigames = Hidden("MinigamesButton", countdown);
        outside->bell = bell->ref();
        outside->bellTxt = price->ref();
        outside->minigames = minigames->ref();

        engine::SceneObject* house = Hidden("House");
        auto* inside = house->AddComponent<InsideUI>();
        // Heart and camera start shown, so the round with 0 trips proves that they are hidden; the
        // bell and the minigames button start hidden, so their rounds prove that they are brought
        // in.
        engine::SceneObject* heart = h.Create("Heart", house);
        engine::SceneObject* camera = h.Create("ShareButton", house);
        inside->heart = heart->ref();
        inside->camera = camera->ref();

        // The saved values and the links are in place by now, as the widgets act on them when they
        // are enabled.
        countdown->SetActive(true);
        house->SetActive(true);
        EXPECT_EQ(bell->activeSelf(), c.bell);
        EXPECT_EQ(price->activeSelf(), c.bellPrice);
        EXPECT_EQ(minigames->activeSelf(), c.minigames);
        EXPECT_EQ(heart->activeSelf(), c.petControls);
        EXPECT_EQ(camera->activeSelf(), c.petControls);

        // The next showing reads the trips again: the sixth trip brings the bell to a shown countdown.
        h.store().SetInt("TravelTimes", 6);
        countdown->SetActive(false);
        countdown->SetActive(true);
        EXPECT_TRUE(bell->activeSelf());
        // In the round with 2 trips and an unused bell the tag was still showing until now, so the
        // sixth trip has to hide it and not merely leave it alone.
        EXPECT_EQ(price->activeSelf(), c.bellUsed);
    }
}

TEST_F(TutorialWidgets, TwoRevealsWithOneKeyShowTheirObjectsOnceBetweenThem) {
    // Builds a separate holder and hint on each call and enables the holder last, once its key and
    // list are set. The hint is returned so that the caller can see whether it was shown.
    auto reveal = [&](const std::string& key) {
        engine::SceneObject* holder = Hidden("Reveal");
        auto* once = holder->AddComponent<OpenOnce>();
        once->onceKey = key;
        engine::SceneObject* hint = Hidden("Hint");
        once->objectsToShow = {hint->ref()};
        holder->SetActive(true);
        return hint;
    };
    EXPECT_TRUE(reveal("explain_room_system")->activeSelf());
    EXPECT_EQ(h.store().GetInt("explain_room_system"), 1);
    // This is a new component with a new hint, so what stops it is the saved key and not anything
    // the first one remembers.
    EXPECT_FALSE(reveal("explain_room_system")->activeSelf());
    EXPECT_TRUE(reveal("another_hint")->activeSelf()) << "a reveal of its own key is not the first one's";

    h.store().SetInt("seen_elsewhere", 2);
    EXPECT_FALSE(reveal("seen_elsewhere")->activeSelf()) << "any value but 0 counts as shown";
}

// The pointing hand belongs to the CanvasManager and is shared between hints. The safe only
// borrows it, which is why these tests care when it lets go of it.
class SafeHint : public TutorialWidgets {
protected:
    SafeHint() {
        auto* canvas = h.Create("MainCanvas")->AddComponent<CanvasManager>();
        hand = Hidden("WorldHand");
        canvas->WorldHand = hand->ref();
        safe = Hidden("Safe");
        // A place away from the origin, so that a hand which was shown but never moved does not
        // pass for one on the safe.
        safe->transform().SetPosition({2.31f, 3.06f});
        tutorial = safe->AddComponent<SafeBoxTutorial>();
    }
    // The safe shows, and the frame it showed in ends.
    void ShowSafe() {
        // Switching off first makes a safe that is already showing go through its enable again.
        safe->SetActive(false);
        safe->SetActive(true);
        h.Step();
    }
    bool HandOnSafe() const {
        // Exact comparison holds because the position is copied from the safe and not calculated.
        return hand->activeSelf() && hand->transform().position().x == 2.31f && hand->transform().position().y == 3.06f;
    }

    engine::SceneObject* hand = nullptr;
    engine::SceneObject* safe = nullptr;
    SafeBoxTutorial* tutorial = nullptr;
};

TEST_F(SafeHint, PointsAtTheOwnedSafeOnceEverWhateverTheKeyHolds) {
    ShowSafe();
    EXPECT_FALSE(hand->activeSelf()) << "a safe not owned";
    // No key may be written here, or the hint would be used up before the player owns the safe.
    EXPECT_FALSE(h.store().HasKey(SafeBoxTutorial::ShownKey));

    ItemManager::UnlockItem(SafeBoxTutorial::kSafeItem, SafeBoxTutorial::kSafeRoom);
    ShowSafe();
    EXPECT_TRUE(HandOnSafe());
    EXPECT_EQ(h.store().GetInt(SafeBoxTutorial::ShownKey), 1);

    tutorial->DisableHand();  // the player's tap on the safe
    EXPECT_FALSE(hand->activeSelf());
    ShowSafe();
    EXPECT_FALSE(hand->activeSelf()) << "the hint is over";

    // The presence of the key decides here, unlike in OpenOnce, where a value of 0 counts as not
    // shown.
    h.store().SetInt(SafeBoxTutorial::ShownKey, 0);
    ShowSafe();
    EXPECT_FALSE(hand->activeSelf()) << "a key that holds 0 still says the hint was shown";
}

TEST_F(SafeHint, LeavingTheRoomPutsTheHandAwayAndLaterRoomChangesLeaveItAlone) {
    ItemManager::UnlockItem(SafeBoxTutorial::kSafeItem, SafeBoxTutorial::kSafeRoom);
    ShowSafe();
    ASSERT_TRUE(HandOnSafe());
    // The event is raised directly, so the test needs no loaded room.
    RoomController::OnRoomUnloaded(0);
    EXPECT_FALSE(hand->activeSelf());

    // Another hint's hand, after the room changed: the safe no longer listens.
    hand->SetActive(true);
    RoomController::OnRoomUnloaded(1);
    EXPECT_TRUE(hand->activeSelf());
}

TEST_F(SafeHint, TheRoomTheSafesRoomReplacesGoesWithoutTakingTheHandAway) {
    ItemManager::UnlockItem(SafeBoxTutorial::kSafeItem, SafeBoxTutorial::kSafeRoom);
    // The first room is set up while another is loaded: its safe shows, then the other room goes.
    safe->SetActive(true);
    RoomController::OnRoomUnloaded(1);
    h.Step();
    EXPECT_TRUE(HandOnSafe());
}

TEST_F(TutorialWidgets, LockDecorationsGoOnceTheFirstTutorialIsOver) {
    // The new player has to come first, since the finished flag set in the second round stays set.
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "first tutorial over" : "new player");
        if (finished) TutorialFlags::FinishTutorial();
        engine::SceneObject* lock = h.Create("Lock");
        lock->AddComponent<HideLock>();
        h.Step();
        EXPECT_EQ(lock->activeSelf(), !finished);
    }
}

TEST_F(TutorialWidgets, ATappedDroppingCountsOneFewerWithinTheRoomsLimitAndKeepsIt) {
    // One is taken off first, then the limit applies, then the floor of 0. So 9 with a limit of 5
    // gives 8 and then 5, where limiting first would give 4; 3 with a limit of -1 gives 2, then
    // -1, then 0.
    struct Case {
        int total, max, kept;
    };
    for (const Case& c : {Case{0, 5, 0}, Case{3, 5, 2}, Case{9, 5, 5}, Case{3, -1, 0}}) {
        SCOPED_TRACE(std::to_string(c.total) + " droppings, at most " + std::to_string(c.max));
        auto* spawner = h.Create("PoopSpawner")->AddComponent<PoopSpawner>();
        spawner->roomID = 1;
        spawner->totalPoops = c.total;
        spawner->maxPoops = c.max;
        spawner->TotalPoopsMinusOne({0.5f, -1, 0});
        EXPECT_EQ(spawner->totalPoops, c.kept);
        EXPECT_EQ(h.store().GetInt("PoopsInRoom_1"), c.kept);
        // GetInt gives 0 for a missing key too, so this shows in the first round that a count of 0
        // is really saved.
        EXPECT_TRUE(h.store().HasKey("PoopsInRoom_1"));
    }
}

}  // namespace
