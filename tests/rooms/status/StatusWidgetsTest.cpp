/*
 * Checks small widgets that show or hide controls, or fill in a label, from stored progress: pets
 * owned, trips made and pets out on trips. Each test builds a widget on an inactive holder, wires
 * its fields to plain objects, stores some state and calls Enable to make the widget read it.
 * Trips are stored as a return date and a flag for each room, by StoreTrip. The badge test also
 * moves time and changes rooms, since that widget keeps looking after it is enabled.
 */
#include <string>
#include <vector>

#include "StatusFixture.h"
#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Label.h"
#include "rooms/CatTravelController.h"
#include "rooms/status/DisableIfAllDogs.h"
#include "rooms/status/DogBackRoomAlert.h"
#include "rooms/status/DogMenuShow.h"
#include "rooms/status/ShowAfterXTrips.h"
#include "rooms/status/ShowDogCost.h"
#include "rooms/status/StealSendCounter.h"

namespace {

class StatusWidgets : public StatusTest {
protected:
    engine::SceneObject* Made(const std::string& name, bool active = true) {
        engine::SceneObject* made = game.Create(name);
        made->SetActive(active);
        return made;
    }
    // A widget on an inactive object, so its fields are set before it first runs.
    template <class T>
    T* Widget() {
        // Each call replaces `holder`, so Enable acts on the widget made last.
        holder = Made("Widget", false);
        return holder->AddComponent<T>();
    }
    // Switched off first so that a widget already active goes through enabling again and reads the
    // changed state.
    void Enable() {
        holder->SetActive(false);
        holder->SetActive(true);
    }
    void OwnAll(int room) {
        for (int pet = 0; pet < 15; ++pet) OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::DogRoom, pet, room, 1);
    }
    // A trip stored for `room`: none (never sent), collected (the minimum date back), or out until `secondsLeft`.
    void StoreTrip(int room, double secondsLeft, bool collected = false) {
        const std::string key = CatTravelController::ReturnDateKey(room);
        // A negative `secondsLeft` gives a pet that is already back but not yet collected. For a
        // collected trip the minimum date is stored and `secondsLeft` is ignored.
        DateEvents::UpdateDatePair(key, collected ? engine::DateTime::MinValue() : engine::TrustedTime().Now().AddSeconds(secondsLeft));
        prefs().SetInt(CatTravelController::StealingKey(room), collected ? 0 : 1);
    }

    engine::SceneObject* holder = nullptr;
};

TEST_F(StatusWidgets, TheBuyControlGoesOnceEveryPetOfTheRoomIsOwned) {
    LoadRoom(1);
    auto* widget = Widget<DisableIfAllDogs>();
    engine::SceneObject* buy = Made("Buy");
    engine::SceneObject* complete = Made("Complete");
    // What is in toEnable shows while a pet is still missing, and what is in toDisable shows once
    // the room's 15 are owned.
    widget->toEnable = {engine::RefTo(buy)};
    widget->toDisable = {engine::RefTo(complete)};
    Enable();
    EXPECT_TRUE(buy->activeSelf());
    EXPECT_FALSE(complete->activeSelf());
    OwnAll(1);
    Enable();
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_TRUE(complete->activeSelf());
}

TEST_F(StatusWidgets, ThePetPriceIsTheRoomsInGems) {
    LoadRoom(1);
    auto* widget = Widget<ShowDogCost>();
    // The label sits on the widget's own object and `cost` is not set here, so the widget has to
    // find it by itself.
    auto* label = holder->AddComponent<engine::Label>();
    Enable();
    EXPECT_EQ(label->text(), "8<sprite=26>");
    EXPECT_EQ(widget->cost.Get(), label);
}

TEST_F(StatusWidgets, MenusChangeWithTheTripCount) {
    LoadRoom(0);
    prefs().SetString("DOGCUSTOMNAME_2Room_0", "Fern");
    prefs().SetString("DOGCUSTOMNAME_0Room_0", "Bramble");
    auto* menu = Widget<DogMenuShow>();
    engine::SceneObject* before = Made("Before");
    engine::SceneObject* after = Made("After");
    menu->before = engine::RefTo(before);
    menu->after = engine::RefTo(after);
    auto* name = Made("Name")->AddComponent<engine::Label>();
    menu->catname1 = engine::RefTo(name);
    struct Case {
        int trips, active;
        bool after;
        std::string name;
    };
    // The menus change between 4 and 5 trips. An active pet of 31 lies outside the roster, so the
    // name shown is that of pet 0, "Bramble".
    for (const Case& c : {Case{4, 2, false, "Fern"}, Case{5, 2, true, "Fern"}, Case{6, 31, true, "Bramble"}}) {
        prefs().SetInt("TravelTimes", c.trips);
        prefs().SetInt("ActiveDogAtRoom_0", c.active);
        Enable();
        EXPECT_EQ(before->activeSelf(), !c.after) << c.trips;
        EXPECT_EQ(after->activeSelf(), c.after) << c.trips;
        EXPECT_EQ(name->text(), c.name) << "active " << c.active;
    }
    EXPECT_TRUE(Warned("\"ActiveDogAtRoom_0\" holds 31"));

    // This takes over `holder`, so the menu above is not enabled again while the trip count
    // changes.
    auto* later = Widget<ShowAfterXTrips>();
    engine::SceneObject* shown = Made("Shown");
    later->toSHow = engine::RefTo(shown);
    // The object appears at exactly 100 trips.
    for (const auto& [trips, visible] : {std::pair{99, false}, std::pair{100, true}}) {
        prefs().SetInt("TravelTimes", trips);
        Enable();
        EXPECT_EQ(shown->activeSelf(), visible) << trips;
    }
}

TEST_F(StatusWidgets, TheSendControlGivesWayOnceThreePetsAreOut) {
    LoadRoom(0);
    auto* guard = Widget<StealSendCounter>();
    engine::SceneObject* send = Made("Send");
    engine::SceneObject* why = Made("Why", false);
    auto* counter = Made("Counter")->AddComponent<engine::Label>();
    guard->sendButton = engine::RefTo(send);
    guard->explinationButton = engine::RefTo(why);
    guard->counter = engine::RefTo(counter);
    struct Case {
        const char* what;
        std::vector<int> out, collected;
        bool counterShown;
        std::string text;
        bool replaced;
    };
    // The counter needs a return date stored for all three rooms and at least one pet out. Two
    // pets out with room 2 never sent show nothing, while one out and two collected show "1/3". At
    // "3/3" the send button gives way to the explanation.
    for (const Case& c : {Case{"rooms 0 and 1 sent: two keys", {0, 1}, {}, false, "", false},
                          Case{"all three sent once, one out", {2}, {0, 1}, true, "1/3", false},
                          Case{"all three collected", {}, {0, 1, 2}, false, "", false},
                          Case{"all three out", {0, 1, 2}, {}, true, "3/3", true}}) {
        // Removes the dates of the case before and then loads the date data again, so that a room
        // left out of a case counts as never sent.
        for (int room = 0; room < 3; ++room) prefs().DeleteKey(CatTravelController::ReturnDateKey(room));
        DateEvents::LoadDateData();
        for (const int room : c.out) StoreTrip(room, 600);
        for (const int room : c.collected) StoreTrip(room, 0, true);
        Enable();
        EXPECT_EQ(counter->object().activeSelf(), c.counterShown) << c.what;
        // The text of a hidden counter does not matter, so it is not compared.
        if (c.counterShown) {
            EXPECT_EQ(counter->text(), c.text) << c.what;
        }
        EXPECT_EQ(send->activeSelf(), !c.replaced) << c.what;
        EXPECT_EQ(why->activeSelf(), c.replaced) << c.what;
    }
}

TEST_F(StatusWidgets, AMinimumDateInAnotherTextFormCountsAsCollected) {
    LoadRoom(0);
    auto* guard = Widget<StealSendCounter>();
    auto* counter = Made("Counter")->AddComponent<engine::Label>();
    guard->counter = engine::RefTo(counter);
    StoreTrip(0, 600);
    StoreTrip(1, 600);
    // The store's own text of the minimum date, not "01/01/0001 00:00:00".
    StoreTrip(2, 0, true);
    // A precondition: if the store wrote exactly this text, the test would not cover another form
    // of the date.
    ASSERT_NE(prefs().GetString(CatTravelController::ReturnDateKey(2)), "01/01/0001 00:00:00");
    Enable();
    // Rooms 0 and 1 are out, and room 2 must be recognised as collected by its date value.
    EXPECT_EQ(guard->Sended, 2);
    EXPECT_EQ(counter->text(), "2/3");
}

TEST_F(StatusWidgets, TheRoomsBadgeShowsWithinThreeSecondsOfAnotherRoomsPetComingBack) {
    LoadRoom(0);
    auto* alert = Widget<DogBackRoomAlert>();
    engine::SceneObject* badge = Made("Badge", false);
    alert->alertIcon = engine::RefTo(badge);
    StoreTrip(0, -5);  // the loaded room's own pet is back: not this badge's business
    StoreTrip(1, 2);
    Enable();
    game.Step();
    EXPECT_FALSE(badge->activeSelf());
    // Carries the clock past the 2 s that room 1's pet still needed. The 3.1 s of steps after it
    // cover one full three-second wait of the widget.
    game.Advance(2.5);
    game.StepSeconds(3.1);
    EXPECT_TRUE(badge->activeSelf()) << "room 1's pet came back";
    // Room 1 is settled, which leaves room 0's pet, back since the start. Loading room 2 turns it
    // into another room's pet, so the badge stays.
    StoreTrip(1, 0, true);
    LoadRoom(2);
    EXPECT_TRUE(badge->activeSelf()) << "at the room load, room 0's pet is another room's";
    StoreTrip(0, 0, true);
    // LoadRoom makes a single step, so the badge must go out with the room change and not after
    // another wait.
    LoadRoom(1);
    EXPECT_FALSE(badge->activeSelf()) << "every pet collected";
}

}  // namespace
