/*
 * Loads a scene template from JSON and checks that the widgets' fields arrive under the names used
 * there. The component types are registered first, the template is written to a temporary folder
 * that serves as a resource root, and the tree is instantiated in a test world. One frame is
 * stepped, after which the effects or the fields themselves are read. Any logged warning or error
 * fails the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/widgets/AnimatedButton.h"
#include "core/widgets/AnimatedGameText.h"
#include "core/widgets/WidgetRegistration.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/UiRegistration.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// The widgets as scene files set them up, by the field names the scene data uses.
TEST(WidgetSceneData, EveryWidgetTakesItsFieldsFromATemplate) {
    engine::StaticState::ResetAll();
    // Instantiate builds components from their type names in the JSON, so the types have to be
    // registered before it runs.
    engine::RegisterPresentation();
    engine::RegisterAnimComponents();
    RegisterWidgetComponents();
    test::TempFolder folder;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded. In references, "#Box/Arrow" names an object by its path below the root
    // and "#Box/Text:Label" a component on it.
    std::ofstream(folder / "Widgets.json") << R"({ "name": "Widgets", "children": [
        { "name": "Window", "components": [ { "type": "ScaleTweener", "RunOnEnable": true,
            "OriginalScale": [2, 2, 1],
            "tweener": { "mCurve": { "keys": [ { "time": 0, "value": -0.5 }, { "time": 0.1, "value": -0.5 } ] } },
            "closeTween": { "mCurve": { "keys": [ { "time": 0, "value": 1 } ] } } } ] },
        { "name": "Counter", "components": [
            { "type": "TweenAnimation", "endValue": [3, 3], "settings": { "duration": 1 } },
            { "type": "TweenCaller", "CallOnEnable": true, "tweens": [ "#Counter:TweenAnimation" ] } ] },
        { "name": "Lamp", "position": [0, 1], "components": [ { "type": "SortingGroup" },
            { "type": "SortingGroupAxis", "FakeOffset": -0.5, "isStatic": true } ] },
        { "name": "Pet", "position": [0, -1], "components": [ { "type": "SortingGroup" },
            { "type": "SortAxis", "lRenderer": "#Pet:SortingGroup" } ] },
        { "name": "Box", "active": false, "components": [ { "type": "RectTransform" },
            { "type": "AnimatedGameText", "DelayTime": 0.2, "label": "#Box/Text:Label", "Arrow": "#Box/Arrow",
              "raycastBlocker": "#Blocker", "PreviousText": "Hi ", "TriggerOnEnable": false } ],
          "children": [ { "name": "Text", "components": [ { "type": "RectTransform" }, { "type": "Label" } ] },
                        { "name": "Arrow", "active": false } ] },
        { "name": "Blocker", "active": false },
        { "name": "Back", "components": [ { "type": "AnimatedButton", "interactable": false } ] } ] })";
    engine::Resources::AddRoot(folder.Path());
    engine::LogCapture log;
    {
        // The inner scope destroys the world while the resources and static state its objects came
        // from are still in place.
        test::TestWorld world;
        engine::SceneObject* made = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Widgets"));
        ASSERT_NE(made, nullptr);
        world.Step();

        // OriginalScale 2 plus the flat curve's -0.5 gives 1.5, which needs RunOnEnable, the base
        // and the curve all to have been read.
        EXPECT_EQ(made->Find("Window")->transform().localScale(), (engine::Vec2{1.5f, 1.5f}));
        EXPECT_TRUE(made->Find("Counter")->GetComponent<engine::TweenAnimation>()->playing());
        // Both orders equal -200 times the height plus FakeOffset: -200 * (1 - 0.5) = -100 for
        // Lamp and -200 * -1 = 200 for Pet, so the lower object gets the higher order.
        EXPECT_EQ(made->Find("Lamp")->GetComponent<engine::SortingGroup>()->sortingOrder, -100);
        EXPECT_EQ(made->Find("Pet")->GetComponent<engine::SortingGroup>()->sortingOrder, 200);

        // Box stays inactive, so its fields are compared directly; its references must resolve
        // even to inactive objects such as Arrow and Blocker.
        auto* box = made->Find("Box")->GetComponent<AnimatedGameText>();
        EXPECT_FLOAT_EQ(box->DelayTime, 0.2f);
        EXPECT_EQ(box->label.Get(), made->Find("Box/Text")->GetComponent<engine::Label>());
        EXPECT_EQ(box->Arrow.Get(), made->Find("Box/Arrow"));
        EXPECT_EQ(box->raycastBlocker.Get(), made->Find("Blocker"));
        EXPECT_EQ(box->PreviousText, "Hi ");

        int clicks = 0;
        auto* back = made->Find("Back")->GetComponent<AnimatedButton>();
        auto connection = back->onClick.Connect([&] { ++clicks; });
        engine::PointerEventData click;
        back->OnPointerClick(click);
        // A button with interactable false swallows the click, which shows that the flag was read.
        EXPECT_EQ(clicks, 0);

        // ADD_FAILURE does not leave the test, so every line is reported and the cleanup below
        // still runs.
        for (const std::string& line : log.Texts(engine::LogLevel::Warning)) ADD_FAILURE() << line;
        for (const std::string& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    }
    // The root added above points to this test's own folder and must not stay for later tests.
    engine::Resources::Reset();
    engine::StaticState::ResetAll();
}

}  // namespace
