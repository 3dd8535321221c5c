/*
 * Checks which clicks an animated button accepts and what an accepted one sets off. A click raises
 * onClick at once, while the animation becomes visible a step later, when the animator has taken
 * up the trigger. The tests therefore count clicks straight away but step the world before they
 * look at the animator's state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "core/widgets/AnimatedButton.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace {

class AnimatedButtons : public ::testing::Test {
protected:
    AnimatedButtons() {
        engine::StaticState::ResetAll();
        engine::SceneObject* object = world.Create("Button");
        animator = object->AddComponent<engine::Animator>();
        animator->SetController(PressController());
        button = object->AddComponent<AnimatedButton>();
        connection = button->onClick.Connect([this] { ++clicks; });
        world.Step();
    }
    ~AnimatedButtons() override { engine::StaticState::ResetAll(); }

    // Hands the event to the button directly, so no pointer position or hit test is involved.
    void Click(engine::PointerButton which = engine::PointerButton::Left) {
        engine::PointerEventData data;
        data.button = which;
        button->OnPointerClick(data);
    }

    // Idle until "Pressed" fires.
    static std::shared_ptr<engine::AnimatorController> PressController() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {{"Pressed", engine::ParameterType::Trigger}};
        engine::AnimatorLayer layer;
        layer.name = "Base";
        layer.states = {{"Idle"}, {"Pressed"}};
        // The numbers are indices into the lists above: from any state to state 1, "Pressed", when
        // parameter 0, the trigger, is set.
        layer.transitions = {{engine::kAnyState, 1, {{0, engine::ConditionMode::If}}}};
        controller->layers = {layer};
        return controller;
    }
    std::string_view State() const { return animator->CurrentStateName(); }

    test::TestWorld world;
    engine::Animator* animator = nullptr;
    AnimatedButton* button = nullptr;
    int clicks = 0;
    engine::Connection connection;
};

TEST_F(AnimatedButtons, APrimaryClickWhileInteractablePlaysThePressAndRaisesOnClick) {
    EXPECT_EQ(State(), "Idle");
    Click();
    EXPECT_EQ(clicks, 1);
    world.Step();
    EXPECT_EQ(State(), "Pressed");
    // The secondary buttons are tried on a button that works, so the unchanged count is down to
    // the pointer button alone.
    Click(engine::PointerButton::Right);
    Click(engine::PointerButton::Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedButtons, ANotInteractableOrDisabledButtonRaisesNothing) {
    button->interactable = false;
    Click();
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    button->SetEnabled(false);
    Click();
    // Press() is held to the enabled check just as a pointer click is.
    button->Press();
    EXPECT_EQ(clicks, 0);
    world.Step();
    // The step matters: a trigger set by mistake would not show in the state before it.
    EXPECT_EQ(State(), "Idle");
    button->InvokeOnClickAction();  // no checks, no animation
    // This call gets through although the button is still disabled, so callers have to check for
    // themselves if they care.
    EXPECT_EQ(clicks, 1);
    world.Step();
    EXPECT_EQ(State(), "Idle");
}

}  // namespace
