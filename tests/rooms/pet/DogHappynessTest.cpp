/*
 * Checks the pet's happiness value of each room: how it is clamped, saved, shown as a percentage
 * and a heart fill, and handed to the animator. A load reads the room's stored value and shows it
 * at once, while AddHappyness and SetHappyness save the new value immediately and let the label
 * count towards it. Until two trips are collected the value stays at 100 whatever is stored or
 * set.
 */
#include <set>

#include "PetFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

class PetHappyness : public PetTest {
protected:
    std::string Shown() const { return happyness()->happyText->text(); }
    float Fill() const { return happyness()->heartFill->fillAmount; }
    // The default of -1 tells a value that was never saved from a saved 0.
    int Stored(int room) const { return prefs().GetInt(DogHappyness::HappyKey(room), -1); }
};

TEST_F(PetHappyness, AFreshPetIsFullyHappyAndCareSavesThat) {
    LoadRoom(0);
    EXPECT_EQ(Shown(), "100%");
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(Stored(0), -1) << "a room load saves nothing";

    happyness()->AddHappyness(7);
    EXPECT_EQ(Stored(0), 100);
}

TEST_F(PetHappyness, ChangesClampAndStayFullUntilTwoTripsAreCollected) {
    struct Case {
        int trips, start;
        bool add;
        int value, saved;
    };
    // In order: 90 + 30 = 120 is cut to 100; -5 is raised to 0; 250 is cut to 100; with one trip
    // even a set to 0 saves 100; with two trips the same set saves 0; 5 - 20 = -15 is raised to 0.
    for (const Case c : {Case{2, 90, true, 30, 100}, Case{2, 10, false, -5, 0}, Case{5, 0, false, 250, 100},
                         Case{1, 40, false, 0, 100}, Case{2, 40, false, 0, 0}, Case{3, 5, true, -20, 0}}) {
        SetTrips(c.trips);
        prefs().SetInt(DogHappyness::HappyKey(1), c.start);
        LoadRoom(1);
        ASSERT_EQ(happyness()->GetHappyness(), c.trips < 2 ? 100 : c.start);
        if (c.add) {
            happyness()->AddHappyness(c.value);
        } else {
            happyness()->SetHappyness(c.value);
        }
        EXPECT_EQ(happyness()->GetHappyness(), c.saved) << "trips " << c.trips << ", from " << c.start;
        EXPECT_EQ(Stored(1), c.saved);
        // Longer than the half-second count, so the label has reached its target.
        game.StepSeconds(1);
        EXPECT_EQ(Shown(), std::to_string(c.saved) + "%");
    }
}

TEST_F(PetHappyness, AChangeCountsUpInWholePercentsForHalfASecondWhileTheAnimatorHasTheTargetAtOnce) {
    SetTrips(4);
    prefs().SetInt(DogHappyness::HappyKey(0), 20);
    LoadRoom(0);
    ASSERT_EQ(Shown(), "20%");

    happyness()->AddHappyness(40);
    // The animator gets 20 + 40 = 60 in the same call, while the label still starts from 20.
    EXPECT_EQ(pet()->dogAnimator->GetInteger("Happyness"), 60);
    std::set<std::string> seen;
    // During these 29 frames the label must stay from 20 to 59 and take more than twenty different
    // values; two frames later it reads 60.
    for (int frame = 0; frame < 29; ++frame) {
        seen.insert(Shown());
        const int shown = std::stoi(Shown());
        EXPECT_GE(shown, 20);
        EXPECT_LT(shown, 60) << "the count ends early, frame " << frame;
        game.Step();
    }
    EXPECT_GT(seen.size(), 20u) << "no count in between";
    game.Step(2);
    EXPECT_EQ(Shown(), "60%");
    EXPECT_FLOAT_EQ(Fill(), 0.6f);
}

TEST_F(PetHappyness, ANewChangeRestartsTheCountFromThePreviousTarget) {
    SetTrips(4);
    prefs().SetInt(DogHappyness::HappyKey(0), 0);
    LoadRoom(0);
    happyness()->AddHappyness(80);
    game.Step(5);  // part way to 80
    happyness()->SetHappyness(70);
    EXPECT_EQ(Shown(), "80%") << "starts from the old target, not from what was shown";
    game.StepSeconds(1);
    EXPECT_EQ(Shown(), "70%");
}

TEST_F(PetHappyness, EachRoomShowsItsOwnValueWithoutCounting) {
    SetTrips(4);
    prefs().SetInt(DogHappyness::HappyKey(0), 35);
    prefs().SetInt(DogHappyness::HappyKey(1), 80);
    LoadRoom(0);
    EXPECT_EQ(Shown(), "35%");
    LoadRoom(1);
    EXPECT_EQ(Shown(), "80%");
    EXPECT_FLOAT_EQ(Fill(), 0.8f);
    // The animator must follow the room change too, not just the label and the heart.
    EXPECT_EQ(pet()->dogAnimator->GetInteger("Happyness"), 80);
}

TEST_F(PetHappyness, AValueEditedByHandReadsClampedWithAWarning) {
    SetTrips(4);
    struct Case {
        bool text;
        int stored, reads;
        const char* warning;
    };
    for (const Case c : {Case{false, 250, 100, "DogHappyness: \"HappyLevelRoom_0\" holds 250; it reads 100"},
                         Case{false, -3, 0, "DogHappyness: \"HappyLevelRoom_0\" holds -3; it reads 0"},
                         Case{true, 0, 0, "DogHappyness: \"HappyLevelRoom_0\" holds no whole number; it reads 0"}}) {
        if (c.text) {
            prefs().SetString(DogHappyness::HappyKey(0), "very");
        } else {
            prefs().SetInt(DogHappyness::HappyKey(0), c.stored);
        }
        // Opened before the load, because reading the stored value is what logs the warning.
        engine::LogCapture log;
        LoadRoom(0);
        EXPECT_EQ(happyness()->GetHappyness(), c.reads);
        EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
        EXPECT_EQ(Shown(), std::to_string(c.reads) + "%");
    }
}

}  // namespace
