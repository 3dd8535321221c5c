// The three care tools on the room's pet: what a finger held over the pet, held beside it or
// lifted gets from each, in strokes, happiness, sounds and bursts, and how long an action holds the
// pet and the room.
#include <cctype>
#include <string>

#include "CareFixture.h"
#include "rooms/camera/CameraDrag.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace {

enum class Finger { OverThePet, BesideIt, Lifted };

// One row of the table. The happiness bounds are per stroke, and the test multiplies them by the
// strokes: three bites at 8 to 11 must give 24 to 33 in all, and a row with no strokes must leave
// happiness at exactly 0.
struct ToolCase {
    eCatInteraction care;
    Finger finger;
    int strokes;       // strokes or bites that land in six seconds
    bool ends;         // the action is over by then
    const char* clip;  // what a landed stroke sounds like
    int least, most;   // happiness one stroke gives
};

// The enum values index the two arrays, so the words must stay in enum order. The empty first word
// fills index 0, because feed, pet and wash are 1, 2 and 3, the numbers the tests pass to
// CallMoodAction.
std::string Name(const ToolCase& c) {
    const char* tools[] = {"", "feed", "pet", "wash"};
    const char* fingers[] = {"over the pet", "beside it", "lifted"};
    return std::string(tools[static_cast<int>(c.care)]) + ", finger " + fingers[static_cast<int>(c.finger)];
}

class CareToolTable : public CareTest, public ::testing::WithParamInterface<ToolCase> {};

// Seven strokes fit into five seconds: the first lands at once and the rest follow 0.8 s apart, at
// 0.8, 1.6, 2.4, 3.2, 4.0 and 4.8 s. The next would be due at 5.6 s, after the action is over.
TEST_P(CareToolTable, StrokesLandOnlyFromAHeldFingerWithinReachAtMostEveryEightTenthsOfASecond) {
    const ToolCase c = GetParam();
    SCOPED_TRACE(Name(c));
    const engine::Vec2 beside = kPetAt + engine::Vec2{3.5f, 0};
    TapPet();
    // The finger goes down before the action starts, so the tool finds it held from the outset and
    // the first stroke can land at time zero.
    if (c.finger != Finger::Lifted) Press(c.finger == Finger::OverThePet ? kPetAt : beside);
    pet()->CallMoodAction(static_cast<int>(c.care));
    CareTool* tool = Tool(c.care);
    ASSERT_TRUE(tool->object().activeSelf());
    EXPECT_TRUE(pet()->Locked);
    EXPECT_TRUE(CatInteractionUI::OnInteraction);

    // One second more than petting lasts, so a timed action is over and has let go of the pet,
    // while uneaten food is still out.
    game.StepSeconds(6);

    EXPECT_EQ(Played(c.clip), c.strokes) << "one stroke sound for every stroke that landed";
    // With no strokes both bounds become 0, which proves that a finger out of reach, or no finger,
    // gives no happiness.
    EXPECT_GE(Happyness(), c.least * c.strokes);
    EXPECT_LE(Happyness(), c.most * c.strokes);
    // The tool's object, the pet's lock and the mouse check go together: they hold while the
    // action runs and are released with it.
    EXPECT_EQ(tool->object().activeSelf(), !c.ends);
    EXPECT_EQ(pet()->Locked, !c.ends);
    EXPECT_EQ(CatInteractionUI::checkMouseDown, !c.ends);
    // 3.5 units to the side is too far for a stroke but not for following, so the tool's position
    // is checked apart from what it earns.
    if (c.finger == Finger::BesideIt) {
        EXPECT_LT(engine::Vec2::Distance(PointerObjectOf(c.care).transform().position(), beside), 0.05f)
            << "the tool follows a held finger wherever it is";
    }
    if (c.ends) {
        EXPECT_TRUE(menu()->CanvasComponents[1]->activeSelf()) << "the care buttons are back";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryToolAndFinger, CareToolTable,
    ::testing::Values(ToolCase{eCatInteraction::Pet, Finger::OverThePet, 7, true, "BRUSH_", 5, 9},
                      ToolCase{eCatInteraction::Pet, Finger::BesideIt, 0, true, "BRUSH_", 5, 9},
                      ToolCase{eCatInteraction::Pet, Finger::Lifted, 0, true, "BRUSH_", 5, 9},
                      ToolCase{eCatInteraction::Wash, Finger::OverThePet, 7, true, "WASH_", 5, 9},
                      ToolCase{eCatInteraction::Wash, Finger::BesideIt, 0, true, "WASH_", 5, 9},
                      ToolCase{eCatInteraction::Wash, Finger::Lifted, 0, true, "WASH_", 5, 9},
                      // Food has no time limit: it waits to be eaten.
                      ToolCase{eCatInteraction::Feed, Finger::OverThePet, 3, true, "Chomp", 8, 11},
                      ToolCase{eCatInteraction::Feed, Finger::BesideIt, 0, false, "Chomp", 8, 11},
                      ToolCase{eCatInteraction::Feed, Finger::Lifted, 0, false, "Chomp", 8, 11}),
    [](const ::testing::TestParamInfo<ToolCase>& info) {
        // The test framework takes letters, digits and underscores in a parameter name, and the
        // names in a suite must differ. "pet, finger lifted" becomes "pet__finger_lifted", the
        // comma and the space giving one underscore each.
        std::string name = Name(info.param);
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for a negative char.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(CareTest, APettingLastsFiveSecondsOfGameTimeWithHeartsAtTheHandForEveryStroke) {
    TapPet();
    Press(kPetAt);
    pet()->CallMoodAction(2);
    // The two checks close in on the limit from both sides, at 4.9 s and at 5.1 s.
    game.StepSeconds(4.9);
    EXPECT_TRUE(Tool(eCatInteraction::Pet)->Running());
    game.StepSeconds(0.2);
    EXPECT_FALSE(Tool(eCatInteraction::Pet)->Running());
    // Five hearts for each of the seven strokes, the last of which lands at about 4.8 s.
    EXPECT_EQ(Particles(eEmitterType::Heart), 5 * 7);
    EXPECT_TRUE(game.log().Contains("HELLO I'm Being pett!!Doggo"));
}

TEST_F(CareTest, WashingLathersEveryFifteenHundredthsOfASecondBetweenStrokesWhileTheHandIsOnThePet) {
    TapPet();
    Press(kPetAt);
    pet()->CallMoodAction(3);
    // Read before a single step is run: the first stroke lands inside the call that starts the
    // action, with a burst of 3 to 7 bubbles.
    const int firstStroke = Particles(eEmitterType::Bubbles);
    EXPECT_GE(firstStroke, 3);
    EXPECT_LE(firstStroke, 7);
    game.StepSeconds(0.5);
    EXPECT_EQ(Played("WASH_"), 1);
    // Bursts fall at about 0.15, 0.30 and 0.45 s, each of 3 bubbles at least, so 9 or more join
    // the first. The next stroke is not due until 0.8 s and adds none.
    EXPECT_GE(Particles(eEmitterType::Bubbles), firstStroke + 3 * 3) << "three bursts between the strokes";
    MoveTo(kPetAt + engine::Vec2{3, 0});
    // Counted after the move, so bubbles from the way out do not matter. The half second that
    // follows also spans the stroke due at 0.8 s, which must not land either.
    const int awayFromThePet = Particles(eEmitterType::Bubbles);
    game.StepSeconds(0.5);
    EXPECT_EQ(Particles(eEmitterType::Bubbles), awayFromThePet) << "no lather beside the pet";
}

TEST_F(CareTest, FoodShowsItsBitesLeftAndTheMealEndsOneFixedStepAfterTheThirdBite) {
    TapPet();
    pet()->CallMoodAction(1);
    auto* tool = static_cast<CatFeedInteraction*>(Tool(eCatInteraction::Feed));
    // The sprites are indexed by the bites left: 3 is the whole food and 0 the eaten one, hence
    // four pictures for three bites.
    ASSERT_EQ(tool->Fishes.size(), 4u);
    EXPECT_EQ(tool->FishObject->sprite, tool->Fishes[3]);
    EXPECT_EQ(Played("MH_VOX_HMM"), 1);
    EXPECT_LT(engine::Vec2::Distance(tool->FishObject->object().transform().position(),
                                     kPetAt + engine::Vec2{0.8121f, 3.3684f}),
              0.01f)
        << "the food waits above the pet for the finger";
    Press(kPetAt);
    for (int bitesLeft = 2; bitesLeft >= 0; --bitesLeft) {
        while (tool->FoodValue > bitesLeft) game.Step();
        EXPECT_EQ(tool->FishObject->sprite, tool->Fishes[static_cast<std::size_t>(bitesLeft)]);
    }
    EXPECT_TRUE(tool->Running()) << "the third bite ends the meal at the next fixed step";
    game.StepSeconds(0.05);
    EXPECT_FALSE(tool->Running());
    EXPECT_FALSE(pet()->Locked);
}

TEST_F(CareTest, TheRoomAndThePetStayBlockedUntilTheFingerThatCaredIsLiftedAfterTheEnd) {
    int taps = 0;
    const auto tapped = pet()->OnCatTap.Connect([&] { ++taps; });
    TapPet();
    Press(kPetAt);
    // The baseline is taken after the menu tap and the press, so a tap wrongly counted at the lift
    // would show as one more.
    const int menuTaps = taps;
    pet()->CallMoodAction(2);
    game.StepSeconds(2);
    EXPECT_TRUE(CameraDrag::Locked()) << "no panning during a care action";
    // Six seconds in total, past the five of petting. The pet's own lock ends with the action, but
    // the room's block also waits for the finger.
    game.StepSeconds(4);
    ASSERT_FALSE(pet()->Locked) << "the petting is over";
    EXPECT_TRUE(CatInteractionUI::OnInteraction) << "but the finger is still down";
    EXPECT_TRUE(CameraDrag::Locked());
    Lift(kPetAt);
    EXPECT_EQ(taps, menuTaps) << "the lift that ends the press is no tap on the pet";
    EXPECT_FALSE(CatInteractionUI::OnInteraction) << "the first fixed step after the lift lets go";
    EXPECT_FALSE(CameraDrag::Locked());
    TapPet();
    EXPECT_EQ(taps, menuTaps + 1);
}

TEST_F(CareTest, ACareRequestWhileAToolRunsIsIgnoredSoTheFirstToolKeepsThePet) {
    TapPet();
    pet()->CallMoodAction(2);
    game.StepSeconds(1);
    pet()->CallMoodAction(1);
    pet()->CallMoodAction(2);
    EXPECT_FALSE(Tool(eCatInteraction::Feed)->object().activeSelf()) << "two tools never run at once";
    game.StepSeconds(3.5);
    EXPECT_TRUE(Tool(eCatInteraction::Pet)->Running()) << "the petting was not restarted";
    // This makes 5.5 s since the start. Had the second request at one second restarted the
    // petting, it would run until six and still be going here.
    game.StepSeconds(1);
    EXPECT_FALSE(Tool(eCatInteraction::Pet)->Running());
    EXPECT_FALSE(pet()->Locked);
    game.StepSeconds(0.1);
    pet()->CallMoodAction(1);
    EXPECT_TRUE(Tool(eCatInteraction::Feed)->Running()) << "once it is over, the next care starts";
    EXPECT_TRUE(pet()->Locked);
}

TEST_F(CareTest, StrokeTimesAndSoundGapsCarryOverToTheNextAction) {
    TapPet();
    Press(kPetAt);
    pet()->CallMoodAction(2);
    game.StepSeconds(5.1);
    ASSERT_EQ(Played("BRUSH_"), 7);
    // Despite its name this is when the next stroke is due, in absolute game time: about 0.8 s
    // after the seventh, or 5.6 s into the test's petting. The second action begins at 5.1 s and
    // must wait out the rest, though a first action strokes at once.
    const float lastStrokeDue = Tool(eCatInteraction::Pet)->nextStrokeTime;
    pet()->CallMoodAction(2);
    game.Step();
    EXPECT_EQ(Played("BRUSH_"), 7) << "the stroke 0.8 s after the last one waits, also in a new action";
    // Steps just past the due time, counted from now, so that one stroke fits and a second does
    // not.
    game.StepSeconds(lastStrokeDue - engine::Time::time() + 0.05f);
    EXPECT_EQ(Played("BRUSH_"), 8);
}

}  // namespace
