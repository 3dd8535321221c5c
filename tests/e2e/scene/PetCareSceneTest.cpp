// Pet care in the game scene: the care menu above the room's pet, the care window over it and the
// tap beside the pet that closes the menu, as a player who has made two trips meets them.
#include <algorithm>

#include "GameSceneFixture.h"
#include "pets/CatInteraction.h"
#include "pets/CatInteractionUI.h"
#include "pets/CatPetinteraction.h"
#include "engine/ui/RectTransform.h"
#include "rooms/Doggo.h"
#include "shell/CanvasManager.h"

namespace {

class PetCareScene : public GameSceneTest {
protected:
    void SetUp() override {
        h.store().SetInt("TravelTimes", 2);
        GameSceneTest::SetUp();
    }
    engine::SceneObject* CareButtons() { return Find("Doggo/CatOptionCanvas/Interactable"); }
};

TEST_F(PetCareScene, TheMainCanvasKeepsTheCareWindowWhoseStrokeZonesCentreOnThePet) {
    ASSERT_TRUE(CatInteraction::instance);
    CatInteractionUI* window = CatInteraction::instance->catInteractionUI.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CanvasManager::instance->catInteraction.Get(), window);
    const engine::Vec2 pet = Doggo::instance->object().transform().position();
    for (const char* tool : {"CatInteraction/PetTool", "CatInteraction/WashTool", "CatInteraction/FeedTool"}) {
        EXPECT_LT(engine::Vec2::Distance(Find(tool)->transform().position(), pet), 0.01f) << tool;
        EXPECT_FALSE(Find(tool)->activeSelf()) << tool;
    }
}

TEST_F(PetCareScene, ATapOnThePetOpensTheMenuAndATapBesideItClosesIt) {
    ASSERT_FALSE(CareButtons()->activeSelf());
    ASSERT_TRUE(h.Tap("Doggo"));
    h.Step();
    ASSERT_TRUE(CareButtons()->activeSelf());
    EXPECT_FALSE(PetSent());
    const engine::Vec2 beside = OnScreen({2.2f, -1.5f});
    Press(beside);
    Release(beside);
    h.Step();
    EXPECT_FALSE(CareButtons()->activeSelf());
}

TEST_F(PetCareScene, TheMenusButtonsPetThePetAndOpenItsProfile) {
    ASSERT_TRUE(h.Tap("Doggo"));
    h.Step();
    ASSERT_TRUE(h.Tap("PetButton"));
    h.Step();
    EXPECT_TRUE(Find("CatInteraction/PetTool")->GetComponent<CatPetinteraction>()->Running());
    h.StepSeconds(5.5);
    ASSERT_TRUE(h.Tap("ProfileButton"));
    h.Step();
    EXPECT_TRUE(Find("MainCanvas/CatInfo")->activeSelf());
}

// A find that landed at the room's far side leaves the pet at the screen's edge; its menu still
// opens whole, every button on the screen, and the view goes back to the room's once it closes.
TEST_F(PetCareScene, TheMenuOpensWithEveryButtonOnScreenForAPetAtTheScreensEdge) {
    const float roomZoom = RoomCamera().orthographicSize;
    RoomCamera().object().transform().SetPosition({-2.5f, 0});
    ASSERT_GT(OnScreen(Doggo::instance->object().transform().position()).x, RoomCamera().pixelWidth() * 0.8f);
    ASSERT_TRUE(h.Tap("Doggo"));
    h.StepSeconds(1);
    const float width = static_cast<float>(RoomCamera().pixelWidth());
    const float height = static_cast<float>(RoomCamera().pixelHeight());
    for (const char* button : {"FeedButton", "PetButton", "WashButton", "ProfileButton", "SendButton"}) {
        SCOPED_TRACE(button);
        engine::SceneObject* shown = CareButtons()->Find(button);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->activeInHierarchy());
        for (const engine::Vec2 corner : shown->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
            const engine::Vec2 at = OnScreen(corner);
            EXPECT_GE(at.x, 0);
            EXPECT_LE(at.x, width);
            EXPECT_GE(at.y, 0);
            EXPECT_LE(at.y, height);
        }
    }
    const engine::Vec2 beside = OnScreen(Doggo::instance->object().transform().position() + engine::Vec2{2.2f, 0});
    Press(beside);
    Release(beside);
    h.StepSeconds(1);
    EXPECT_FALSE(CareButtons()->activeSelf());
    EXPECT_FLOAT_EQ(RoomCamera().orthographicSize, roomZoom);
}

// Before the fifth trip a note above the menu names the pet and asks for more trips; with the view
// glided in on the pet it still shows whole under the HUD's buttons and counters.
TEST_F(PetCareScene, TheFirstTripsNoteShowsWholeUnderTheHud) {
    ASSERT_TRUE(h.Tap("Doggo"));
    h.StepSeconds(1);
    engine::SceneObject* note = Find("Doggo/CatOptionCanvas/Interactable/TripHint/Before");
    ASSERT_TRUE(note->activeInHierarchy());
    float noteTop = 0;
    for (const engine::Vec2 corner : note->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
        noteTop = std::max(noteTop, OnScreen(corner).y);
    }
    for (const char* hud : {"MainCanvas/UpperGroup/RoomsButton", "MainCanvas/UpperGroup/StoreButton",
                            "MainCanvas/CurrencyGroup/Coins", "MainCanvas/CurrencyGroup/Gems"}) {
        EXPECT_LE(noteTop, Find(hud)->GetComponent<engine::RectTransform>()->GetWorldCorners()[0].y) << hud;
    }
}

}  // namespace
