/*
 * Checks the pet of a room as a whole: what a tap does, when a send is refused, how loot is shown,
 * which pet is dressed, and what the bell costs. A tap passes several gates in turn, such as the
 * lock, a running return and the time since the last send, and then sends the pet, collects its
 * trip or opens the menu, depending on the trip's state and the number of trips. Trip state lives
 * in the store and is shared with CatTravelController, so the tests write it directly or run a
 * trip and collect it. Many steps move game time past one wait so that another can be tested
 * alone.
 */
#include <cmath>

#include "PetFixture.h"
#include "core/popups/GenericConfirmation.h"
#include "core/save/DateEvents.h"
#include "core/localisation/DeviceLanguage.h"
#include "core/localisation/LanguageWizard.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/AnimatedGameText.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/TrustedClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "rooms/BFDManager.h"
#include "rooms/CatManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/DoggoTimmer.h"
#include "rooms/DressUnicorn.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "shell/CanvasManager.h"

namespace {

// Counts accepted taps and started trips apart, since many tests expect the one without the other.
class ActivePet : public PetTest {
protected:
    // The base set-up runs first because the tap signal hangs on the pet it provides.
    void SetUp() override {
        PetTest::SetUp();
        taps = pet()->OnCatTap.Connect([this] { ++tapped; });
        sent = Doggo::onCatSent.Connect([this] { ++sends; });
    }
    int Trips() const { return CatTravelController::TravelCount(); }
    // The room's trip as if it had been sent and had come back with `item`.
    void PetBackWith(int item) {
        const int room = LoadedRoom::ID();
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(room), engine::TrustedTime().Now().AddSeconds(-1));
        prefs().SetInt(CatTravelController::StealingKey(room), 1);
        prefs().SetInt(CatTravelController::ItemKey(room), item);
    }
    // The loot picture's parent is the card that is switched on and off; the picture's own object
    // is not what is asked.
    bool LootShown() const { return pet()->itemRenderer->object().parent()->activeSelf(); }

    int tapped = 0, sends = 0;
    engine::Connection taps, sent;
};

TEST_F(ActivePet, TheScenesPetTemplateBindsEveryPartAndStartsWithNoLootShown) {
    EXPECT_EQ(game.log().Texts(engine::LogLevel::Error), std::vector<std::string>{});
    // The two phrases are searched for in the warnings so that a template reference or name that
    // was not resolved fails here and prints its line.
    for (const std::string& line : game.log().Texts(engine::LogLevel::Warning)) {
        EXPECT_EQ(line.find("refers to"), std::string::npos) << line;
        EXPECT_EQ(line.find("unknown"), std::string::npos) << line;
    }
    Doggo& p = *pet();
    for (const auto* part : {&p.dogInHouse, &p.dogOutside, &p.dogUI, &p.itemTextGO, &p.itemShareBtn,
                             &p.repeatedItemShareBtn, &p.coinPosition}) {
        EXPECT_TRUE(*part);
    }
    EXPECT_TRUE(p.descriptionLabel && p.itemRenderer && p.dogAnimator && p.dogTransitions);
    EXPECT_TRUE(happyness()->heartFill && happyness()->happyText);
    EXPECT_FALSE(LootShown());
    EXPECT_FALSE(p.coinPosition->activeSelf());
}

TEST_F(ActivePet, APetThatIsOutIgnoresTaps) {
    FinishTutorials();
    LoadRoom(0);
    TapPet();
    ASSERT_TRUE(PetIsOut());
    ASSERT_EQ(tapped, 1);
    // Longer than the waits after a tap and after a send, so what ignores the second tap is that
    // the pet is out.
    game.StepSeconds(3);
    TapPet();
    EXPECT_EQ(tapped, 1) << "no OnCatTap for a pet that is out";
    EXPECT_EQ(sends, 1);
}

TEST_F(ActivePet, DuringTheFirstTutorialOnlyTheFirstTapOfARunSends) {
    LoadRoom(0);
    TapPet();
    EXPECT_EQ(sends, 1);
    WaitOutTrip();
    CatTravelController::CollectTrip(0);
    // Puts the count back to 0 after the collected trip, so the second tap meets the same state as
    // the first, apart from having been made before.
    SetTrips(0);
    game.StepSeconds(3);
    TapPet();
    EXPECT_EQ(sends, 1) << "a second tap in the same run must not send";

    pet()->tutorialfirstTap = true;  // as in a new run, but a trip was counted
    // The flag alone would allow a send again; the counted trip is what forbids it now.
    SetTrips(1);
    TapPet();
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(tapped, 3) << "the taps themselves are not ignored";
}

TEST_F(ActivePet, OnceTheFirstTutorialIsDoneTheFirstTwoTripsSendAtATapAndLaterOnesOpenTheMenu) {
    // Just the first tutorial is done here. The number of collected trips then decides: 0 and 1
    // send at a tap, 2 and more do not.
    prefs().SetInt("Tutorial_Finished_Shed", 1);
    struct Case {
        int trips;
        bool sends;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{9, false}}) {
        SetTrips(c.trips);
        LoadRoom(0);
        // Reset for each case, after the load, so the count covers this case's tap alone.
        sends = 0;
        game.StepSeconds(3);
        TapPet();
        EXPECT_EQ(sends, c.sends ? 1 : 0) << c.trips << " trips";
        EXPECT_EQ(PetIsOut(), c.sends);
        if (PetIsOut()) {
            // A pet that was sent must be home and collected before the next case can send it.
            WaitOutTrip();
            CatTravelController::CollectTrip(0);
        }
    }
}

TEST_F(ActivePet, TwoTapsWithinASecondSendOnce) {
    FinishTutorials();
    LoadRoom(0);
    pet()->OnTap();
    ASSERT_EQ(sends, 1);
    // The pet is home and collected again, so neither its trip nor its loot can be the reason why
    // the next tap does nothing.
    WaitOutTrip();
    CatTravelController::CollectTrip(0);
    SetTrips(0);
    pet()->lastPortalCall = 0;  // only the tap's own wait is left
    // Half a second is inside the tap's one-second wait; the later 0.6 s makes 1.1 and passes it.
    game.StepSeconds(0.5);
    pet()->OnTap();
    EXPECT_EQ(sends, 1) << "within a second of the last send by tap";
    game.StepSeconds(0.6);
    pet()->OnTap();
    EXPECT_EQ(sends, 2);
}

TEST_F(ActivePet, TwoSendsWithinTwoSecondsStartOneTripEvenWhenTheFirstWasRefused) {
    FinishTutorials();
    LoadRoom(0);
    // Uncollected loot blocks a new trip, but the refused call still starts the two-second wait.
    PetBackWith(3);  // cannot travel: the first send is refused
    pet()->SendToSteal();
    EXPECT_EQ(sends, 0);
    CatTravelController::CollectTrip(0);
    // One second after the refused send is too early; with the further 1.1 s it is 2.1 and the
    // trip starts.
    game.StepSeconds(1);
    pet()->SendToSteal();
    EXPECT_EQ(sends, 0) << "within 2 s of the refused send";
    game.StepSeconds(1.1);
    pet()->SendToSteal();
    EXPECT_EQ(sends, 1);
}

TEST_F(ActivePet, EverySendThatPassesTheWaitAtA25thTripOpensTheMoreGamesOffer) {
    int deals = 0;
    const engine::Connection heard = Doggo::onMoreGamesDeal.Connect([&] { ++deals; });
    FinishTutorials();
    LoadRoom(0);
    // The offer comes at multiples of 25 but not at 0. No trip is collected between the passes, so
    // it depends on the count and the wait, not on a trip really starting.
    for (const auto& [trips, offered] : std::vector<std::pair<int, bool>>{{0, false}, {24, false}, {25, true},
                                                                        {26, false}, {50, true}, {75, true}}) {
        SCOPED_TRACE(trips);
        SetTrips(trips);
        const int before = deals;
        // Passes the two-second wait that the previous send left behind.
        game.StepSeconds(2.1);
        pet()->SendToSteal();
        EXPECT_EQ(deals - before, offered ? 1 : 0);
    }
    SetTrips(25);
    const int before = deals;
    pet()->SendToSteal();  // within the wait: nothing, then the offer again
    game.StepSeconds(2.1);
    pet()->SendToSteal();
    EXPECT_EQ(deals - before, 1);
}

TEST_F(ActivePet, CollectTapsWaitLongerWhileThePlayerIsNew) {
    FinishTutorials();
    struct Case {
        int trips;
        double after;
        bool rejected;
    };
    // With two trips a tap after 5.5 s is refused and one after 6.2 s accepted; with three trips
    // the same holds for 0.5 s and 1.2 s.
    for (const Case c : {Case{2, 5.5, true}, Case{2, 6.2, false}, Case{3, 0.5, true}, Case{3, 1.2, false}}) {
        SetTrips(c.trips);
        LoadRoom(0);
        PetBackWith(3);
        // Starts the wait now, so `after` is the exact age of the last collect when the tap comes.
        pet()->waitALittle = engine::Time::time();
        game.StepSeconds(c.after);
        const float before = pet()->waitALittle;
        engine::LogCapture log;
        TapPet();
        EXPECT_TRUE(log.ContainsPart("SEND")) << "every collect tap is logged";
        EXPECT_EQ(log.ContainsPart("TOLD YOU TO WAIT!!!"), c.rejected) << c.trips << " trips, " << c.after << " s";
        // An accepted tap sets the time anew; a refused one must leave it, or repeated taps would
        // push the end of the wait further away.
        EXPECT_EQ(pet()->waitALittle == before, c.rejected);
    }
}

// The number a log line ends with, after `prefix`; NaN when no line starts so.
float NumberAfter(const engine::LogCapture& log, const std::string& prefix) {
    for (const std::string& line : log.Texts(engine::LogLevel::Info)) {
        if (line.starts_with(prefix)) return std::stof(line.substr(prefix.size()));
    }
    // NaN equals nothing, so a missing line fails the float comparison instead of passing as some
    // number.
    return std::nanf("");
}

TEST_F(ActivePet, TheCollectLogLinesGiveTheTimesAsTheyAre) {
    FinishTutorials();
    LoadRoom(0);
    PetBackWith(3);
    // A value that prints exactly as 1.5, which makes it usable in the expected prefix.
    pet()->waitALittle = 1.5f;
    engine::LogCapture log;
    // Read before the tap; no frame runs in between, so both log lines must carry this same time.
    const float now = engine::Time::time();
    pet()->OnTap();
    EXPECT_FLOAT_EQ(NumberAfter(log, "SEND1.5 __ "), now);
    EXPECT_FLOAT_EQ(NumberAfter(log, "TOLD YOU TO WAIT!!!"), now);
}

TEST_F(ActivePet, TheFirstBellIsFreeAndCallsThePetBack) {
    FinishTutorials();
    LoadRoom(0);
    TapPet();
    ASSERT_TRUE(PetIsOut());
    pet()->BellCall();
    EXPECT_EQ(prefs().GetInt(Doggo::BellUsedKey), 1);
    // The bell moves the return date to now or earlier; no countdown panel is needed for that.
    EXPECT_LE(CatTravelController::ReturnDate(), engine::TrustedTime().Now());
    game.Advance(0.1);
    EXPECT_TRUE(CatTravelController::CatIsBack());
}

TEST_F(ActivePet, TheLootDisplayOffersTheNewItemShareOncePerItem) {
    FinishTutorials();
    SetTrips(3);
    LoadRoom(0);
    PetBackWith(7);
    pet()->CatIsBack(0);
    ASSERT_TRUE(LootShown());
    EXPECT_TRUE(pet()->itemShareBtn->activeSelf());
    EXPECT_FALSE(pet()->repeatedItemShareBtn->activeSelf());
    EXPECT_TRUE(pet()->coinPosition->activeSelf());
    EXPECT_TRUE(pet()->dogAnimator->GetBool("HasItem"));
    EXPECT_NE(pet()->itemRenderer->sprite, nullptr);
    // Remembering item 7 as the last one shown is what turns the next display of it into a
    // repeated one.
    EXPECT_EQ(prefs().GetInt(Doggo::LastItemKey(0)), 7);

    LoadRoom(0);  // the same loot shown again after a reload
    pet()->CatIsBack(0);
    EXPECT_FALSE(pet()->itemShareBtn->activeSelf());
    EXPECT_TRUE(pet()->repeatedItemShareBtn->activeSelf());
}

// Corners 0 and 2 are the lower left and the upper right.
struct Box {
    float left, bottom, right, top;
};
// The object must have a RectTransform; the result is dereferenced without a check.
Box WorldBox(const engine::SceneObject& object) {
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

TEST_F(ActivePet, EveryFindsTextStaysOnItsCardWithTheShareButtonUnderItInEveryLanguage) {
    FinishTutorials();
    SetTrips(3);
    LoadRoom(0);
    engine::Label& text = *pet()->descriptionLabel;
    engine::SceneObject& card = *pet()->itemRenderer->object().parent();
    using enum DeviceLanguage;
    // The languages differ in script and line breaking, and each is tried with every item of room
    // 0, since one long text is enough to spoil the layout.
    for (const DeviceLanguage language : {Japanese, ChineseSimplified, Thai, Korean, Russian, English}) {
        LanguageWizard::SetLanguage(language);
        for (int item = 0; item < ItemManager::RoomItemLimit[0]; ++item) {
            PetBackWith(item);
            pet()->CatIsBack(0);
            const std::string where = std::string(DeviceLanguageName(language)) + " item " + std::to_string(item);
            ASSERT_TRUE(LootShown()) << where;
            EXPECT_LE(text.layout().width, 200.5f) << where;  // the card is 220 wide, its text 200
            // The label's rectangle must have the height of its laid out text; the button below is
            // placed against that edge, so a stale height would let the two overlap.
            EXPECT_EQ(text.layout().height(), text.rectTransform()->rect().height) << where;
            const Box cardBox = WorldBox(card), textBox = WorldBox(text.object());
            EXPECT_GE(textBox.left, cardBox.left) << where;
            EXPECT_LE(textBox.right, cardBox.right) << where;
            EXPECT_LE(textBox.top, cardBox.top) << where;
            // One of the two buttons is visible at a time, but both are measured, because either
            // may be the one shown for an item.
            for (engine::SceneObject* share : {pet()->itemShareBtn.Get(), pet()->repeatedItemShareBtn.Get()}) {
                const Box button = WorldBox(*share);
                // World y grows upwards, so a button under the text has its top at or below the
                // text's bottom edge.
                EXPECT_LE(button.top, textBox.bottom) << where << ": the button covers the text";
                EXPECT_GE(button.bottom, cardBox.bottom) << where << ": the button hangs off the card";
            }
        }
    }
}

TEST_F(ActivePet, AGoldTripsOwnedItemShowsTheRepeatedShare) {
    SetTrips(3);
    LoadRoom(0);
    // Item 4 is owned before the pet brings it. It was never shown as loot here, so ownership
    // alone must lead to the repeated share.
    ItemManager::UnlockItem(4, 0);
    PetBackWith(4);
    pet()->CatIsBack(0);
    EXPECT_TRUE(pet()->repeatedItemShareBtn->activeSelf());
    EXPECT_FALSE(pet()->itemShareBtn->activeSelf());
}

TEST_F(ActivePet, TheLootDisplayIsForTheLoadedRoomsReturnedPetOnly) {
    SetTrips(3);
    LoadRoom(0);
    PetBackWith(7);
    // Room 1's countdown ends while room 0 is loaded; the pet on screen belongs to room 0 and must
    // not react.
    pet()->CatIsBack(1);
    EXPECT_FALSE(LootShown()) << "another room's countdown";

    pet()->CatIsBack(0);
    ASSERT_TRUE(LootShown());
    CatTravelController::CollectTrip(0);
    // The trip is collected, so the same call now has to clear the card, the coins and the
    // animator flag it had set.
    pet()->CatIsBack(0);
    EXPECT_FALSE(LootShown()) << "a pet that is home shows no loot";
    EXPECT_FALSE(pet()->coinPosition->activeSelf());
    EXPECT_FALSE(pet()->dogAnimator->GetBool("HasItem"));
}

TEST_F(ActivePet, AStoredItemThatNamesNoItemShowsNoPicture) {
    SetTrips(3);
    LoadRoom(0);
    // Far beyond room 0's items. The card still opens, but without picture or text, and the number
    // is not remembered as the last item.
    PetBackWith(400);
    engine::LogCapture log;
    pet()->CatIsBack(0);
    EXPECT_TRUE(LootShown());
    EXPECT_EQ(pet()->itemRenderer->sprite, nullptr);
    EXPECT_FALSE(pet()->itemTextGO->activeSelf());
    EXPECT_FALSE(log.Texts(engine::LogLevel::Warning).empty());
    EXPECT_FALSE(prefs().HasKey(Doggo::LastItemKey(0)));
}

TEST_F(ActivePet, ARoomLoadDressesTheRoomsActivePetAndOwnsItsFirstPet) {
    // Stored before the load, since the load is what reads it.
    prefs().SetInt(Doggo::ActiveDogKey(1), 6);
    engine::LogCapture log;
    LoadRoom(1);
    EXPECT_TRUE(log.Contains("By LoadedRoom: 1"));
    EXPECT_EQ(pet()->GetDog(), 6);
    // The pet's number comes first and the room's last, as in the item keys: pet 0 of room 1 is
    // owned after the load.
    EXPECT_EQ(prefs().GetInt("Room_0DOGID_1"), 1);
    EXPECT_FLOAT_EQ(pet()->dogUI->transform().localScale().x, 100);
}

// The whole pet, not a body alone: every part of the figure wears the active pet's own picture
// of it (the four paws and two ears share one), and its eyes and mouth take the pet's tints, again
// for the next pet chosen.
TEST_F(ActivePet, TheActivePetsFigureShowsEveryPartInItsPetsColours) {
    struct Part {
        const char* name;
        const char* picture;  // the pet's part it wears, or none for a tinted one
    };
    const std::vector<Part> parts{
        {"Body", "body"},         {"Head", "head"},          {"Snout", "snout"},       {"Mane", "mane"},
        {"Horn", "horn"},         {"Tail", "tail"},          {"EarLeft", "ear"},       {"EarRight", "ear"},
        {"PawFrontLeft", "paw"},  {"PawFrontRight", "paw"},  {"PawBackLeft", "paw"},   {"PawBackRight", "paw"},
        {"EyeLeft", nullptr},     {"EyeRight", nullptr},     {"Mouth", nullptr}};
    prefs().SetInt(Doggo::ActiveDogKey(1), 6);
    LoadRoom(1);
    ASSERT_TRUE(pet()->dressOBJ);
    // The second pet proves that SetDog replaces the pictures and tints of the first and leaves
    // none behind.
    for (int chosen : {6, 3}) {
        SCOPED_TRACE("pet " + std::to_string(chosen));
        pet()->SetDog(chosen);
        const auto data = CatManager::GetCat(chosen, 1);
        ASSERT_NE(data, nullptr);
        const auto& skin = data->textureDict();
        DressUnicorn& figure = *pet()->dressOBJ;
        EXPECT_EQ(figure.SkinID, chosen);
        for (const Part& part : parts) {
            SCOPED_TRACE(part.name);
            const engine::SpriteRenderer* renderer = nullptr;
            // Parts are found by object name, so renaming one in the template fails the null check
            // below under that part's trace.
            for (const auto& r : figure.catRenderers) {
                if (r && r->object().name() == part.name) renderer = r.Get();
            }
            ASSERT_NE(renderer, nullptr);
            EXPECT_TRUE(renderer->object().activeInHierarchy());
            EXPECT_TRUE(renderer->object().IsChildOf(pet()->dogUI.Get())) << "scaled with the pet";
            if (part.picture) {
                ASSERT_TRUE(skin.contains(part.picture));
                EXPECT_EQ(renderer->sprite, skin.at(part.picture));
            } else {
                ASSERT_NE(renderer->sprite, nullptr);
                EXPECT_EQ(renderer->color, std::string(part.name) == "Mouth" ? data->faceColor : data->eyesColor);
            }
        }
        // The figure keeps the horn picture apart from the renderer, and that copy must change
        // with the pet too.
        EXPECT_EQ(figure.originalHorn, skin.at("horn"));
    }
}

TEST_F(ActivePet, ActivePetIdsOutsideTheRosterAreIgnoredWithAWarning) {
    // A bad stored number is handled at the load: pet 0 becomes the active one and the warning
    // names the key and its value.
    for (int stored : {15, -1, 1000}) {
        prefs().SetInt(Doggo::ActiveDogKey(2), stored);
        engine::LogCapture log;
        LoadRoom(2);
        EXPECT_EQ(pet()->GetDog(), 0) << stored;
        EXPECT_TRUE(log.Contains("\"ActiveDogAtRoom_2\" holds " + std::to_string(stored) +
                                 ", no pet of room 2; pet 0 is the active one"));
    }
    pet()->SetDog(4);
    EXPECT_EQ(prefs().GetInt(Doggo::ActiveDogKey(2)), 4);
    engine::LogCapture log;
    // A bad number given to SetDog is refused instead: pet 4 stays active and stored, where a load
    // would have fallen back to 0.
    pet()->SetDog(15);
    EXPECT_TRUE(log.Contains("By ID: 2"));
    EXPECT_EQ(pet()->GetDog(), 4);
    EXPECT_EQ(prefs().GetInt(Doggo::ActiveDogKey(2)), 4);
    EXPECT_TRUE(log.Contains("Doggo: pet 15 of room 2 cannot be the active pet; it stays 4"));
}

TEST_F(ActivePet, LettingGoOfThePetUnlocksItOnlyOnceTheTutorialsAreDone) {
    pet()->Locked = true;
    // Letting go before the tutorials are done must keep the lock, and the identical call
    // afterwards must release it.
    pet()->UnselectCat();
    EXPECT_TRUE(pet()->Locked);
    FinishTutorials();
    pet()->UnselectCat();
    EXPECT_FALSE(pet()->Locked);
}

TEST_F(ActivePet, TheVoiceIsAnyOfTheTenClips) {
    // The draws pick the first, the last and a middle clip of the ten.
    engine::Random::Script({0, 9, 4});
    EXPECT_EQ(Doggo::RandomBark(), eSoundClips::MH_VOX_BYE);
    EXPECT_EQ(Doggo::RandomBark(), eSoundClips::MH_VOX_MAD);
    EXPECT_EQ(Doggo::RandomBark(), eSoundClips::MH_VOX_HEY_3);
}

TEST_F(ActivePet, TheHouseShowsWhileThePetIsHome) {
    pet()->SetDogMenusInside(false);
    EXPECT_FALSE(pet()->dogInHouse->activeSelf());
    EXPECT_TRUE(pet()->dogOutside->activeSelf());
    pet()->SetDogMenusInside(true);
    EXPECT_TRUE(pet()->dogInHouse->activeSelf());
    EXPECT_FALSE(pet()->dogOutside->activeSelf());
}

TEST_F(ActivePet, APetIgnoresTapsWhileAChatTextTypesOrACareActionRuns) {
    FinishTutorials();
    LoadRoom(0);
    AnimatedGameText::noTap = true;
    TapPet();
    // The flag is static and would outlive this test, so it is put back at once.
    AnimatedGameText::noTap = false;
    pet()->Locked = true;
    TapPet();
    pet()->Locked = false;
    EXPECT_EQ(tapped, 0);
    EXPECT_FALSE(PetIsOut());
    // With both blocks lifted the same tap works, which shows that nothing else was holding it
    // back.
    TapPet();
    EXPECT_TRUE(PetIsOut());
}

TEST_F(ActivePet, ATapWhileTheReturnPlaysDoesNothing) {
    FinishTutorials();
    SetTrips(3);
    game.Create("Reveal")->AddComponent<BFDManager>();
    LoadRoom(0);
    PetBackWith(3);
    // Collects the trip at once, 3 to 4, and starts the reveal that the second tap runs into.
    TapPet();
    ASSERT_TRUE(BFDManager::instance->Revealing());
    ASSERT_EQ(Trips(), 4) << "the tap collected the trip";
    engine::LogCapture log;
    game.StepSeconds(0.2);
    TapPet();
    EXPECT_EQ(tapped, 1) << "the pet is home, but its return still plays";
    EXPECT_FALSE(log.ContainsPart("SEND"));
    EXPECT_EQ(Trips(), 4);
}

TEST_F(ActivePet, ASentPetComesBackWithItsLootAboveItAndATapCollectsIt) {
    FinishTutorials();
    SetTrips(3);
    // The countdown and the reveal take part for real here: one notices that the pet is due, the
    // other plays the collected loot.
    game.Create("Countdown")->AddComponent<DoggoTimmer>();
    game.Create("Reveal")->AddComponent<BFDManager>();
    prefs().SetInt(DogHappyness::HappyKey(0), 70);
    LoadRoom(0);
    pet()->SendToSteal();
    ASSERT_EQ(sends, 1);
    game.Step();
    EXPECT_TRUE(pet()->dogTransitions->GetBool("IsOut"));
    EXPECT_FALSE(LootShown());

    // An hour is expected to outlast the trip; the frames after it let the countdown tick.
    game.Advance(3600);
    game.StepSeconds(0.5);
    ASSERT_TRUE(LootShown()) << "the countdown's end shows what the pet brought";
    EXPECT_TRUE(pet()->dogAnimator->GetBool("HasItem"));

    TapPet();
    EXPECT_EQ(Trips(), 4);
    // Leaves the reveal time to finish, after which the card and coins are gone and the happiness
    // of 70 has dropped to 0, in the store as well.
    game.StepSeconds(10);
    EXPECT_FALSE(LootShown());
    EXPECT_FALSE(pet()->coinPosition->activeSelf());
    EXPECT_EQ(happyness()->GetHappyness(), 0);
    EXPECT_EQ(prefs().GetInt(DogHappyness::HappyKey(0)), 0);
}

// The main canvas with its shared question, for the paid bell.
class PetBell : public ActivePet {
protected:
    // Leaves each test with the pet out, the tutorials done and the free bell used. The store
    // window starts hidden, so its being active later means that the bell opened it.
    void SetUp() override {
        ActivePet::SetUp();
        engine::SceneObject* main = game.Create("Canvas");
        canvas = main->AddComponent<CanvasManager>();
        dialog = game.Create("Confirmation", main)->AddComponent<GenericConfirmation>();
        canvas->confirmation = engine::RefTo(dialog);
        store = game.Create("Store", main);
        store->SetActive(false);
        canvas->Store = store->ref();
        FinishTutorials();
        prefs().SetInt(Doggo::BellUsedKey, 1);
        LoadRoom(0);
        TapPet();
        ASSERT_TRUE(PetIsOut());
    }
public:
    // What may happen while the question stands open.
    void PetComesHome() { WaitOutTrip(); }
    // These two are public because a test body is a class derived from PetBell, and C++ does not
    // let it form a `&PetBell::` pointer to a protected member. Spending 120 of 150 coins leaves
    // 30, less than the bell's 100.
    void SpendCoins() { Inventory::PurchaseWithCoins(120); }

protected:
    // A pending confirm callback means that the question was put; the window's visibility is not
    // asked.
    bool Asked() const { return static_cast<bool>(dialog->ConfirmCall); }
    bool Back() const { return CatTravelController::ReturnDate() <= engine::TrustedTime().Now(); }

    CanvasManager* canvas = nullptr;
    GenericConfirmation* dialog = nullptr;
    engine::SceneObject* store = nullptr;
};

TEST_F(PetBell, ALaterBellAsksAndChargesItsPriceOnConfirmation) {
    Inventory::AddCoins(150);
    pet()->BellCall();
    ASSERT_TRUE(Asked());
    EXPECT_FALSE(Back());
    EXPECT_EQ(Inventory::GetCoinCount(), 150) << "nothing is charged before the answer";
    dialog->Confirm();
    // The price is 100, taken when the player confirms: 150 - 100 = 50.
    EXPECT_EQ(Inventory::GetCoinCount(), 50);
    EXPECT_TRUE(Back());
}

TEST_F(PetBell, TheBellsQuestionIsInThePlayersLanguage) {
    engine::Label* question = game.Create("Question", &dialog->object())->AddComponent<engine::Label>();
    dialog->questionLabel = engine::RefTo(question);
    Inventory::AddCoins(150);
    using enum DeviceLanguage;
    struct Case {
        DeviceLanguage language;
        const char* text;
    };
    for (const Case& c : {Case{Japanese, "本当に鐘を使いますか？"}, Case{German, "Willst du die Glocke wirklich benutzen?"},
                          Case{English, "Are you sure you want to use the bell?"}}) {
        LanguageWizard::SetLanguage(c.language);
        pet()->BellCall();
        EXPECT_EQ(question->text(), c.text);
        // Declining charges nothing, so the 150 coins last for all three languages and each case
        // asks afresh.
        dialog->Negate();
    }
}

TEST_F(PetBell, ABellTheCoinsDoNotCoverOpensTheStore) {
    // One coin short of the price, so the player is led to the store without being asked.
    Inventory::AddCoins(99);
    pet()->BellCall();
    EXPECT_FALSE(Asked());
    EXPECT_TRUE(store->activeSelf());
    EXPECT_FALSE(Back());
}

TEST_F(PetBell, AConfirmationChargesNothingOnceThePetIsHomeOrTheCoinsAreGone) {
    struct Case {
        const char* name;
        // A pointer to one of the fixture's two interludes, run between the question and the
        // answer.
        void (PetBell::*meanwhile)();
        const char* line;
        bool back;
    };
    const Case cases[] = {
        {"the pet came home", &PetBell::PetComesHome, "Doggo: the pet is already home; the bell costs nothing",
         true},
        {"the coins were spent", &PetBell::SpendCoins,
         "Doggo: the coins no longer cover the bell; nothing is charged", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (Back()) {  // out again for this case
            CatTravelController::CollectTrip(0);
            // Longer than the two-second wait between sends; without it the send could be refused
            // and the assert below would fail.
            game.StepSeconds(2.5);
            pet()->SendToSteal();
            ASSERT_FALSE(Back());
        }
        // Brings the balance to 150 from whatever the previous case left: the first adds 150 to
        // nothing, and the second adds 0 because nothing was charged.
        Inventory::AddCoins(150 - Inventory::GetCoinCount());
        pet()->BellCall();
        ASSERT_TRUE(Asked());
        (this->*c.meanwhile)();
        // Read after the interlude, so the coins spent there, 150 down to 30, are not taken for a
        // charge by the bell.
        const int coins = Inventory::GetCoinCount();
        engine::LogCapture log;
        dialog->Confirm();
        EXPECT_EQ(Inventory::GetCoinCount(), coins);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(Back(), c.back);
    }
}

TEST_F(PetBell, ABellConfirmedDuringTheTutorialIsFree) {
    // One unfinished tutorial makes the price 0 although the free first bell is already used, so
    // an empty purse still gets the question and not the store.
    prefs().SetInt("Tutorial_Finished_Lobby", 0);
    pet()->BellCall();
    ASSERT_TRUE(Asked()) << "a price of 0 is always covered";
    dialog->Confirm();
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
    EXPECT_TRUE(Back());
}

}  // namespace
