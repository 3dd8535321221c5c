// The care menu above the room's pet: what a tap on the pet shows, what its buttons do and how a
// tap beside the pet closes it.
#include <string>
#include <vector>

#include "CareFixture.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/ui/Label.h"
#include "rooms/CatTravelController.h"

namespace {

// In the order of the menu's InteractionButtons and of the tools Feed, Pet and Wash, so one index
// serves all three.
const char* const kCareButtons[] = {"FeedButton", "PetButton", "WashButton"};

// An empty reference counts as not shown.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }

TEST_F(CareTest, TheMenuStartsClosedAndATapOnThePetOpensTheCareButtonsWithItsName) {
    CatMenuOptionsUI& m = *menu();
    ASSERT_EQ(m.CanvasComponents.size(), 3u);
    ASSERT_EQ(m.InteractionButtons.size(), 3u);
    for (const auto& group : m.CanvasComponents) EXPECT_FALSE(Shown(group));
    EXPECT_FALSE(Shown(m.PortalPrice));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(m.InteractionButtons[i]->name(), kCareButtons[i]);
    // Changed while the menu is still closed, so the name must be looked up when the pet is tapped
    // and not kept from the room's load.
    prefs().SetInt("ActiveDogAtRoom_0", 3);

    TapPet();

    EXPECT_TRUE(Shown(m.CanvasComponents[static_cast<int>(eCatMenus::Interactable)]));
    EXPECT_FALSE(Shown(m.CanvasComponents[static_cast<int>(eCatMenus::Portal)]));
    for (const auto& button : m.InteractionButtons) EXPECT_TRUE(Shown(button)) << button->name();
    EXPECT_TRUE(Shown(m.NameTag));
    EXPECT_EQ(m.NameLabel->text(), LanguageWizard::GetDogName(3, 0));
    EXPECT_FALSE(CatTravelController::CatIsBack() || prefs().GetInt("IsStealingAtRoom_0") == 1)
        << "from two trips on a tap asks for care and never sends";
}

TEST_F(CareTest, EachCareButtonStartsItsToolThroughTheCareWindow) {
    const eCatInteraction tools[] = {eCatInteraction::Feed, eCatInteraction::Pet, eCatInteraction::Wash};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kCareButtons[i]);
        TapPet();
        TapButton(std::string("CatOptionCanvas/Interactable/") + kCareButtons[i]);
        EXPECT_TRUE(Tool(tools[i])->Running());
        // The menu's mood group stays hidden while the tool runs.
        EXPECT_FALSE(Shown(menu()->CanvasComponents[static_cast<int>(eCatMenus::Mood)]));
        // Let the action end: a meal needs its bites.
        Press(kPetAt);
        // Held longer than the action lasts, so that the tool has stopped by the time the finger
        // lifts.
        game.StepSeconds(5.5);
        Lift(kPetAt);
        // The next round uses the same pet, and an action still running would hold it.
        ASSERT_FALSE(Tool(tools[i])->Running());
    }
}

TEST_F(CareTest, ARequestForNoCareActionLeavesTheFlagsAlone) {
    TapPet();
    // The care actions are 1 to 3, so 0 and 4 are the nearest values on either side, and -1 stands
    // for negative ones.
    for (int action : {0, 4, -1}) {
        pet()->CallMoodAction(action);
        EXPECT_FALSE(CatInteractionUI::OnInteraction) << action;
        EXPECT_FALSE(pet()->Locked) << action;
    }
}

TEST_F(CareTest, LeavingThePetClosesTheMenuUnlessACareActionHoldsIt) {
    TapPet();
    // Action 2 is petting. While it runs the pet is held, so the first OnCatUnselected must change
    // nothing and raise no signal.
    pet()->CallMoodAction(2);
    int deselected = 0;
    const auto left = pet()->OnCatDeselected.Connect([&] { ++deselected; });
    pet()->OnCatUnselected();
    EXPECT_TRUE(Shown(menu()->CanvasComponents[static_cast<int>(eCatMenus::Interactable)]));
    EXPECT_EQ(deselected, 0);
    // Petting ends by itself in this time, even with no finger on the pet. The second call then
    // closes the menu and raises the signal exactly once.
    game.StepSeconds(5.5);
    pet()->OnCatUnselected();
    EXPECT_FALSE(Shown(menu()->CanvasComponents[static_cast<int>(eCatMenus::Interactable)]));
    EXPECT_FALSE(Shown(menu()->CanvasComponents[static_cast<int>(eCatMenus::Portal)]));
    EXPECT_FALSE(Shown(menu()->PortalPrice));
    EXPECT_EQ(deselected, 1);
}

TEST_F(CareTest, TheSendButtonClosesTheMenuAndSendsThePet) {
    int sent = 0;
    const auto sends = Doggo::onCatSent.Connect([&] { ++sent; });
    // The send button sits in the menu's care group, so the pet is tapped first to open it.
    TapPet();
    TapButton("CatOptionCanvas/Interactable/SendButton");
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(prefs().GetInt("IsStealingAtRoom_0"), 1);
    EXPECT_FALSE(Shown(menu()->CanvasComponents[static_cast<int>(eCatMenus::Interactable)]));
}

TEST_F(CareTest, ThePetStaysForTheWholeCareActionAndTheSendButtonSendsItAfter) {
    TapPet();
    pet()->CallMoodAction(2);
    TapButton("CatOptionCanvas/Interactable/SendButton");
    EXPECT_EQ(prefs().GetInt("IsStealingAtRoom_0"), 0) << "no trip while the pet is being petted";
    // The refused send must leave no lasting block: once petting is over, the same button sends
    // the pet without another tap on it.
    game.StepSeconds(5.5);
    TapButton("CatOptionCanvas/Interactable/SendButton");
    EXPECT_EQ(prefs().GetInt("IsStealingAtRoom_0"), 1);
}

TEST_F(CareTest, TheProfileButtonClosesTheWindowsAndAsksForTheActivePetsProfile) {
    prefs().SetInt("ActiveDogAtRoom_0", 4);
    TapPet();
    TapButton("CatOptionCanvas/Interactable/ProfileButton");
    // Nothing is connected to CatInfoCalled at the first tap, so the request ends in a log
    // message. The listener is added after this check, which is why it hears one request, for pet
    // 4, from the second tap alone.
    EXPECT_TRUE(game.log().Contains("CatMenuOptionsUI: there is no profile window to open"));
    std::vector<int> asked;
    const auto profile = CatMenuOptionsUI::CatInfoCalled.Connect([&](int id) { asked.push_back(id); });
    TapButton("CatOptionCanvas/Interactable/ProfileButton");
    EXPECT_EQ(asked, std::vector<int>{4});
}

}  // namespace
