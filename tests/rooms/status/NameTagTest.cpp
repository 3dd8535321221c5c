/*
 * Checks the name tag shown beside a tapped pet: its text, its side of the pet, its fades and the
 * profile request made by tapping it. A tap is imitated by TapPet, after which the tag changes as
 * the harness steps time forward. The screen size and the tag's published instance are static, so
 * they are shared beyond a single fixture object.
 */
#include <vector>

#include "StatusFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "rooms/status/SceneNameManager.h"

namespace {

class NameTag : public StatusTest {
protected:
    NameTag() {
        // The root carries the manager, while the child "PetNameTag" is the part that is shown and
        // hidden. Both are kept because the tests call one and watch the other.
        tags = game.Instantiate("Prefabs/UI/PetNameTag");
        manager = tags->GetComponent<SceneNameManager>();
        tag = tags->Find("PetNameTag");
        // The pet id runs straight into "Room_0" in the key. Both names belong to room 0, which is
        // the room the tests load.
        for (const auto& [pet, name] : {std::pair{3, "Pip"}, std::pair{7, "Moss"}})
            prefs().SetString("DOGCUSTOMNAME_" + std::to_string(pet) + "Room_0", name);
        petA = game.Create("Pet A");
        petB = game.Create("Pet B");
        petB->transform().SetPosition({2, -1});
    }
    // The injected size is static and would carry over into the next test, so it is put to 0 by 0.
    ~NameTag() override { engine::Screen::Inject(0, 0); }

    // The id is passed before the position, and both calls are needed for a complete tap.
    void TapPet(int id, engine::SceneObject* pet) {
        manager->SetName(id);
        manager->SetPosition(pet->transform());
    }
    float Alpha() const { return tag->GetComponent<engine::CanvasGroup>()->alpha; }
    std::string Shown() const { return tag->Find("Name")->GetComponent<engine::Label>()->text(); }
    bool ArrowUp() const { return tag->Find("ArrowUp")->activeSelf(); }
    bool ArrowDown() const { return tag->Find("ArrowDown")->activeSelf(); }

    engine::SceneObject* tags = nullptr;
    SceneNameManager* manager = nullptr;
    engine::SceneObject* tag = nullptr;
    engine::SceneObject* petA = nullptr;
    engine::SceneObject* petB = nullptr;
};

TEST_F(NameTag, StartsHiddenAndPublished) {
    EXPECT_EQ(SceneNameManager::instance.Get(), manager);
    EXPECT_FALSE(tag->activeSelf());
    EXPECT_FALSE(ArrowUp() || ArrowDown());
    // Comparing the list itself, not its size, makes a failure print the warnings.
    EXPECT_EQ(game.log().Texts(engine::LogLevel::Warning), std::vector<std::string>{});
}

// The upper third starts at twice the whole-number third of the height: 1280 of 1920, 666 of 1000.
TEST_F(NameTag, APetInTheUpperThirdGetsTheTagBelowItWithTheArrowUp) {
    LoadRoom(0);
    struct Case {
        int height;
        float cameraSize;  // 128 pixels a unit, the camera at the origin
        float petY;
        bool below;
    };
    engine::Camera* view = engine::Camera::main();
    view->object().transform().SetPosition({0, 0});
    // With the camera at the origin, screen y is half the height plus 128 times the pet's y: 960 +
    // 2.5 * 128 = 1280, which is at the limit and not above it. For 1000 pixels the limit is 2 *
    // 333 = 666, so 500 + 166.5 = 666.5 already counts as above. The values are exact in binary,
    // so rounding cannot move a case across the limit.
    for (const Case c : {Case{1920, 7.5f, 2.5f, false},              // screen y 1280
                         Case{1920, 7.5f, 2.5078125f, true},         // 1281
                         Case{1000, 3.90625f, 1.296875f, false},     // 666
                         Case{1000, 3.90625f, 1.30078125f, true}}) { // 666.5, above 666 though under 666.67
        engine::Screen::Inject(540, c.height);
        view->orthographicSize = c.cameraSize;
        petA->transform().SetPosition({1, c.petY});
        TapPet(3, petA);
        EXPECT_EQ(ArrowUp(), c.below) << c.height << " px, pet at " << c.petY;
        EXPECT_EQ(ArrowDown(), !c.below) << c.height << " px, pet at " << c.petY;
        // The manager's offset applies on both sides, and a tag below the pet drops a further 3.5
        // units.
        const engine::Vec2 expected = engine::Vec2{1, c.petY} + manager->offset + engine::Vec2{0, c.below ? -3.5f : 0.0f};
        EXPECT_EQ(tag->transform().position(), expected) << c.height << " px, pet at " << c.petY;
    }
}

TEST_F(NameTag, PanningTheViewFlipsTheTagAtTheNextFixedStep) {
    LoadRoom(0);
    engine::Camera* view = engine::Camera::main();
    TapPet(3, petA);
    ASSERT_TRUE(ArrowDown());
    // The orthographic size is half the view's height, so moving down by 0.9 of it puts the pet at
    // 0.5 + 0.45 = 0.95 of the screen, well into the upper third. There is no second tap: the tag
    // has to notice by itself.
    view->object().transform().SetPosition({0, -view->orthographicSize * 0.9f});
    game.Step(2);
    EXPECT_TRUE(ArrowUp());
    EXPECT_EQ(tag->transform().position().y, manager->offset.y - 3.5f);
}

TEST_F(NameTag, FadesInAtOnceAndOutAfterTwoAndAHalfSecondsThenHides) {
    LoadRoom(0);
    TapPet(3, petA);
    EXPECT_EQ(Shown(), "Pip");
    EXPECT_TRUE(tag->activeSelf());
    std::vector<float> rising{Alpha()};
    while (Alpha() < 1 && rising.size() < 20) {
        game.Step();
        // A step may leave the alpha unchanged, so repeated values are skipped. The cap of 20 ends
        // the loop if the fade never finishes.
        if (Alpha() != rising.back()) rising.push_back(Alpha());
    }
    // Six steps reach 0.9, and the seventh would be 1.05 but stops at 1.
    ASSERT_EQ(rising.size(), 8u) << "0, then seven steps of 0.15 to full";
    EXPECT_NEAR(rising[1], 0.15f, 1e-5f);
    EXPECT_NEAR(rising[6], 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(rising[7], 1.0f);

    game.StepSeconds(2.2);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "shown for 2.5 s";
    std::vector<float> falling{Alpha()};
    while (tag->activeSelf() && falling.size() < 20) {
        game.Step();
        if (Alpha() != falling.back()) {
            falling.push_back(Alpha());
            // Also holds for the step that reaches 0: the tag hides on a later one, when the alpha
            // no longer changes.
            EXPECT_TRUE(tag->activeSelf()) << "still fading";
        }
    }
    EXPECT_EQ(falling.size(), 8u) << "seven steps down to 0, then hidden";
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(tag->activeSelf());
}

TEST_F(NameTag, ASecondTapMovesTheTagRenamesItAndRestartsTheCountdown) {
    LoadRoom(0);
    TapPet(3, petA);
    // Just past the 2.5 s of full display, so the second tap arrives in the middle of the fade.
    game.StepSeconds(2.6);  // fading out
    ASSERT_LT(Alpha(), 1.0f);
    TapPet(7, petB);
    EXPECT_EQ(Shown(), "Moss");
    EXPECT_EQ(manager->dogID, 7);
    // The sticky position is the pet's own, without the tag's offset.
    EXPECT_EQ(SceneNameManager::stickyPosition, (engine::Vec2{2, -1}));
    // Still within 2.5 s of the second tap but 4.9 s after the first, so a leftover countdown
    // would show here.
    game.StepSeconds(2.3);
    EXPECT_TRUE(tag->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the first countdown no longer runs";
    // Now 3.3 s after the second tap, enough for the display time and the fade.
    game.StepSeconds(1.0);
    EXPECT_FALSE(tag->activeSelf());
}

TEST_F(NameTag, ATapOnTheTagAsksForThatPetsProfile) {
    LoadRoom(0);
    std::vector<int> asked;
    const engine::Connection listening = SceneNameManager::CatInfoCalled.Connect([&](int id) { asked.push_back(id); });
    TapPet(7, petB);
    game.StepSeconds(0.3);
    ASSERT_TRUE(game.Tap("PetNameTag"));
    game.Step();
    EXPECT_EQ(asked, std::vector<int>{7});
    for (const std::string& line : game.log().Texts(engine::LogLevel::Warning)) ADD_FAILURE() << line;
}

}  // namespace
