/*
 * Drives the dropdown, the hide-and-show panel and the shaker through one scene fixture, loaded
 * from JSON the way scene data would be. The fixture class writes the JSON to a temporary folder,
 * instantiates it and steps the world once, so tests start from components whose references are
 * resolved. Taps and button calls are mostly sent by method name, which checks the bindings along
 * with the behaviour. Results come back through object active states, the ids collected in chosen,
 * and the captured log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/widgets/HideShowGO.h"
#include "core/widgets/OrvoDropDown.h"
#include "core/widgets/Shaker.h"
#include "core/widgets/WidgetRegistration.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiRegistration.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// A settings-like fixture: a dropdown of three entries over a pet, a panel the back key hides, and
// a shaking code field, all named the way scene data names them.
constexpr const char* kFixture = R"({ "name": "Kit", "children": [
    { "name": "Selector", "components": [ { "type": "OrvoDropDown", "DragArea": "#Selector/List", "dogMask": "#Pet",
        "buttons": [ "#Selector/List/A:OrvoDropDownButton", "#Selector/List/B:OrvoDropDownButton",
                     "#Selector/List/C:OrvoDropDownButton" ],
        "EnabledTextColor": "#000000", "EnabledBGColor": "#FFFFFF", "DisabledTextColor": "#808080",
        "DisabledBGColor": "#C0C0C0", "SelectedTextColor": "#FFFFFF", "SelectedBGColor": "#0000FF" } ],
      "children": [ { "name": "List", "active": false, "children": [
        { "name": "A", "components": [ { "type": "Image" }, { "type": "OrvoDropDownButton", "index": 0,
            "label": "#Selector/List/A/Text:Label", "bg": "#Selector/List/A:Image", "dropDown": "#Selector:OrvoDropDown" } ],
          "children": [ { "name": "Text", "components": [ { "type": "Label" } ] } ] },
        { "name": "B", "components": [ { "type": "Image" }, { "type": "OrvoDropDownButton", "index": 1,
            "label": "#Selector/List/B/Text:Label", "bg": "#Selector/List/B:Image", "dropDown": "#Selector:OrvoDropDown" } ],
          "children": [ { "name": "Text", "components": [ { "type": "Label" } ] } ] },
        { "name": "C", "components": [ { "type": "Image" }, { "type": "OrvoDropDownButton", "index": 2,
            "label": "#Selector/List/C/Text:Label", "bg": "#Selector/List/C:Image", "dropDown": "#Selector:OrvoDropDown" } ],
          "children": [ { "name": "Text", "components": [ { "type": "Label" } ] } ] } ] } ] },
    { "name": "Pet" },
    { "name": "Panel", "components": [ { "type": "HideShowGO", "goToHideOnEscape": "#Panel/Page" } ],
      "children": [ { "name": "Page" } ] },
    { "name": "CodeField", "position": [10, 20], "components": [ { "type": "RectTransform" }, { "type": "Shaker" } ] },
    { "name": "Sign", "components": [ { "type": "Shaker" } ] } ] })";

class InterfaceKit : public ::testing::Test {
protected:
    // The order matters: state is cleared first, component types are registered before the JSON
    // naming them is instantiated, and the file and its root exist before Load asks for "Kit". The
    // step then lets the components start before a test touches them.
    InterfaceKit() {
        engine::StaticState::ResetAll();
        engine::RegisterPresentation();
        RegisterWidgetComponents();
        // Hooks Input into the world's input stage, so a key injected by a test is taken up when
        // the world steps.
        input = world.world.stages.input.Connect([] { engine::Input::BeginFrame(); });
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before Load reads it.
        std::ofstream(folder / "Kit.json") << kFixture;
        engine::Resources::AddRoot(folder.Path());
        kit = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Kit"));
        world.Step();
        dropDown = kit->Find("Selector")->GetComponent<OrvoDropDown>();
        connection = dropDown->OnButtonCall.Connect([this](int id) { chosen.push_back(id); });
    }
    // A destructor's body runs before the fields are destroyed, so these resets happen while the
    // world and the temporary folder still exist.
    ~InterfaceKit() override {
        engine::Input::Reset();
        engine::Resources::Reset();
        engine::StaticState::ResetAll();
    }
    engine::SceneObject* Find(const char* path) const { return kit->Find(path); }
    OrvoDropDownButton* Entry(const char* name) const {
        return Find((std::string("Selector/List/") + name).c_str())->GetComponent<OrvoDropDownButton>();
    }
    // Sends the call by name instead of calling a component, so one helper serves both the
    // dropdown and its entries.
    void Tap(engine::SceneObject* object) { engine::AnimationHooks::Send(*object, {.function = "OnTap"}); }

    // Fields are destroyed in reverse order: the two connections go before the list and the world
    // they refer to, and the log and folder outlast the world. Keep that order when adding fields.
    test::TempFolder folder;
    engine::LogCapture log;
    test::TestWorld world;
    engine::SceneObject* kit = nullptr;
    OrvoDropDown* dropDown = nullptr;
    std::vector<int> chosen;
    engine::Connection connection;
    engine::Connection input;
};

TEST_F(InterfaceKit, TheDropDownOpensOverThePetAndChoosingAnEntryReportsItsIdAndClosesIt) {
    Tap(Find("Selector"));
    EXPECT_TRUE(dropDown->isOpen);
    EXPECT_TRUE(Find("Selector/List")->activeSelf());
    EXPECT_FALSE(Find("Pet")->activeSelf());

    // Place 1 is entry B, whose index in the fixture is also 1. Giving it the id 7 makes the two
    // tell apart in the report that follows.
    dropDown->SetButton(1, "Garden", 7, OrvoDropDown::eButtonState::Disabled);
    Tap(Find("Selector/List/B"));
    EXPECT_EQ(chosen, std::vector<int>{7}) << "the id it was set up with, not its place; disabled still answers";
    EXPECT_FALSE(dropDown->isOpen);
    EXPECT_FALSE(Find("Selector/List")->activeSelf());
    EXPECT_TRUE(Find("Pet")->activeSelf());

    // Tapping the selector toggles the list, so the second tap closes it without an entry being
    // chosen, and the pet must still come back.
    Tap(Find("Selector"));
    Tap(Find("Selector"));
    EXPECT_FALSE(dropDown->isOpen);
    EXPECT_TRUE(Find("Pet")->activeSelf());
}

// The pet goes back to how it was when the list opened, even when it was hidden then.
TEST_F(InterfaceKit, ClosingGivesThePetBackTheStateItHadWhenTheListOpened) {
    // Hidden before Open, so a Close that simply showed the pet would fail here.
    Find("Pet")->SetActive(false);
    dropDown->Open();
    dropDown->Close();
    EXPECT_FALSE(Find("Pet")->activeSelf());
}

// A window that closes its list as it opens must not hide the pet the list never covered.
TEST_F(InterfaceKit, ClosingAListThatIsNotOpenLeavesThePetAsItIs) {
    // The list has not been opened, so there is no remembered state to give back. The two taps
    // afterwards show that this stray Close does not upset the next opening and closing.
    dropDown->Close();
    EXPECT_TRUE(Find("Pet")->activeSelf());
    EXPECT_FALSE(Find("Selector/List")->activeSelf());
    Tap(Find("Selector"));
    Tap(Find("Selector"));
    EXPECT_TRUE(Find("Pet")->activeSelf());
}

TEST_F(InterfaceKit, EachEntryLookTakesItsOwnColours) {
    struct Case {
        OrvoDropDown::eButtonState state;
        engine::Color text, background;
    };
    // The expected values are the fixture's hex colours as fractions of 255: 80 in hex is 128 and
    // C0 is 192, with alpha 1 where the string gives none.
    const Case cases[] = {
        {OrvoDropDown::eButtonState::Enabled, {0, 0, 0, 1}, {1, 1, 1, 1}},
        {OrvoDropDown::eButtonState::Disabled, {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}, {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}},
        {OrvoDropDown::eButtonState::Selected, {1, 1, 1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        // The same entry is set up three times, so a look that left the previous text or colour in
        // place would be caught. 40 is the id, which replaces the fixture's index of 2.
        dropDown->SetButton(2, "Room " + std::to_string(static_cast<int>(c.state)), 40, c.state);
        const OrvoDropDownButton* entry = Entry("C");
        EXPECT_EQ(entry->label->text(), "Room " + std::to_string(static_cast<int>(c.state)));
        EXPECT_EQ(entry->label->color, c.text) << static_cast<int>(c.state);
        EXPECT_EQ(entry->bg->color, c.background) << static_cast<int>(c.state);
        EXPECT_EQ(entry->index, 40);
    }
}

// Scene data naming an entry the list does not hold, or a look that does not exist, is warned
// about and changes nothing.
TEST_F(InterfaceKit, AnEntryPastTheListOrAnUnknownLookIsWarnedAboutAndChangesNothing) {
    // With three entries the valid places are 0 to 2, so 3 and -1 are the nearest values outside
    // on either side.
    dropDown->SetButton(3, "Attic", 9, OrvoDropDown::eButtonState::Enabled);
    EXPECT_TRUE(log.Contains("OrvoDropDown on Selector: no entry 3 of 3"));
    dropDown->SetButton(-1, "Attic", 9, OrvoDropDown::eButtonState::Enabled);
    EXPECT_TRUE(log.Contains("OrvoDropDown on Selector: no entry -1 of 3"));
    // Place 0 is valid here, so it is the look that has to be refused.
    dropDown->SetButton(0, "Attic", 9, static_cast<OrvoDropDown::eButtonState>(5));
    EXPECT_TRUE(log.Contains("OrvoDropDown on Selector: no look 5 for entry 0"));
    // Entry A still has the index and empty text it was loaded with, so the refused call did not
    // write the id 9 or "Attic" before giving up.
    EXPECT_EQ(Entry("A")->index, 0);
    EXPECT_EQ(Entry("A")->label->text(), "");

    // Clearing the references stands for scene data that left them out. Both calls must then warn
    // and return, and the tap must not reach chosen.
    Entry("B")->dropDown.Reset();
    Entry("B")->label.Reset();
    Entry("B")->OnTap();
    Entry("B")->EnableButton("Cellar", 3, {}, {});
    EXPECT_TRUE(log.Contains("OrvoDropDownButton on B: belongs to no dropdown"));
    EXPECT_TRUE(log.Contains("OrvoDropDownButton on B: no label for \"Cellar\""));
    EXPECT_TRUE(chosen.empty());
}

TEST_F(InterfaceKit, TheBackKeyHidesThePanelsPageAndButtonsHideAndShowIt) {
    auto* panel = Find("Panel")->GetComponent<HideShowGO>();
    engine::SceneObject* page = Find("Panel/Page");
    // Sent without an object, both calls act on the page named by goToHideOnEscape. Note that the
    // two bound names differ in their capitals, HideGo and ShowGO.
    engine::AnimationHooks::Send(*Find("Panel"), {.function = "HideGo"});
    EXPECT_FALSE(page->activeSelf());
    engine::AnimationHooks::Send(*Find("Panel"), {.function = "ShowGO"});
    EXPECT_TRUE(page->activeSelf());

    // The page was shown again just above, so its being hidden after the step is due to the key.
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    world.Step();
    EXPECT_FALSE(page->activeSelf());

    // Given an object, the same methods act on it and not on the panel's own page. The pet starts
    // out shown, so the check below rests on the hide.
    panel->ShowGO(Find("Pet"));
    panel->HideGO(Find("Pet"));
    EXPECT_FALSE(Find("Pet")->activeSelf());

    int asked = 0;
    // The signal belongs to the class and not to this panel, so the connection is held in a local
    // that ends with the test. The counter is declared first and so outlives it.
    auto promo = HideShowGO::CrossPromoAsked.Connect([&] { ++asked; });
    engine::AnimationHooks::Send(*Find("Panel"), {.function = "ShowCrossPromo"});
    EXPECT_EQ(asked, 1);
}

TEST_F(InterfaceKit, EachShakeKnocksTheFieldUpToFiveUnitsFromItsPlace) {
    auto* shaker = Find("CodeField")->GetComponent<Shaker>();
    const engine::Vec2 home = shaker->OriginalPosition;
    EXPECT_EQ(home, (engine::Vec2{10, 20}));
    // Scripted numbers make the first shake a known one that leaves the home position; a free draw
    // could land too close for the check that it moved.
    engine::Random::Script({1.0f, 0.5f});
    shaker->Shake();
    const engine::Vec2 knocked = Find("CodeField")->transform().localPosition();
    EXPECT_NE(knocked, home);
    // The distance is taken from home and not from the previous place. If shakes added up, fifty
    // of them could drift past five units, and this bound would catch it. The extra 1e-4 allows
    // for float rounding.
    for (int i = 0; i < 50; ++i) {
        shaker->Shake();
        const engine::Vec2 at = Find("CodeField")->transform().localPosition();
        EXPECT_LE(std::hypot(at.x - home.x, at.y - home.y), 5.0f + 1e-4f);
    }

    // Off an interface element it warns once and never moves.
    EXPECT_TRUE(log.Contains("Shaker on Sign: not an interface element, it stays still"));
    // The warning was already logged while the fixture was set up, before this call; the call
    // itself must leave the object where it was.
    Find("Sign")->GetComponent<Shaker>()->Shake();
    EXPECT_EQ(Find("Sign")->transform().localPosition(), (engine::Vec2{0, 0}));
}

}  // namespace
