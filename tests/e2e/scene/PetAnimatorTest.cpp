/*
 * Plays the pet prefab's animators on their own, without the game scene, to check that they answer
 * what the game sends them. Each test gets a fresh pet, sets parameters on an animator as the game
 * would, steps the harness and reads the state name or the transforms. State names and parameter
 * names are plain strings shared with the animator data, so a rename on one side only shows up
 * here as a failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "rooms/Doggo.h"
#include "rooms/DressUnicorn.h"
#include "support/Harness.h"

namespace {

// The active pet as the game scene places it, with its three animators: the portal and house
// moves, the figure, and the bubble that shows the loot.
class PetAnimatorTest : public ::testing::Test {
protected:
    // The bubble's animator is not a field of the pet, so it is reached through the parent of the
    // item renderer. A failed ASSERT here keeps the test body from running, which is why the tests
    // use these pointers unchecked. The closing step gives the new object one frame before a test
    // reads it.
    void SetUp() override {
        engine::SceneObject* object = game.Instantiate("Prefabs/Doggo");
        ASSERT_NE(object, nullptr);
        pet = object->GetComponent<Doggo>();
        ASSERT_TRUE(pet->dogTransitions);
        ASSERT_TRUE(pet->dogAnimator);
        ASSERT_TRUE(pet->itemRenderer);
        bubble = pet->itemRenderer->object().parent()->GetComponent<engine::Animator>();
        ASSERT_NE(bubble, nullptr);
        game.Step();
    }

    test::Harness game;
    // Both pointers refer to objects instantiated through the harness and are not owned here.
    Doggo* pet = nullptr;
    engine::Animator* bubble = nullptr;
};

// Every parameter the pet's code, the room drag, the countdown and the reveal set.
TEST_F(PetAnimatorTest, HasEveryParameterTheGameSets) {
    using Type = engine::ParameterType;
    struct Case {
        const char* animator;
        const engine::Animator* of;
        std::vector<std::pair<const char*, Type>> parameters;
    };
    // HasItem is listed under two animators because each controller has its own parameters;
    // setting it on one does not set it on the other.
    const std::vector<Case> cases{
        {"portal and house",
         pet->dogTransitions.Get(),
         {{"GoOut", Type::Trigger},
          {"ComeBack", Type::Trigger},
          {"PlaceObject", Type::Trigger},
          {"ObjectPlaced", Type::Trigger},
          {"BackToPosition", Type::Trigger},
          {"Idle", Type::Trigger},
          {"IsOut", Type::Bool},
          {"HasItem", Type::Bool}}},
        {"figure",
         pet->dogAnimator.Get(),
         {{"HasItem", Type::Bool},
          {"Happyness", Type::Int},
          {"Pet", Type::Trigger},
          {"Feed", Type::Trigger},
          {"Bath", Type::Trigger}}},
        {"bubble", bubble, {{"Close", Type::Trigger}}},
    };
    for (const Case& c : cases) {
        const engine::AnimatorController* controller = c.of->controller();
        ASSERT_NE(controller, nullptr) << c.animator;
        for (const auto& [name, type] : c.parameters) {
            SCOPED_TRACE(std::string(c.animator) + ": " + name);
            const int index = controller->FindParameter(name);
            // This has to stop the loop before the next line: a negative index cast to std::size_t
            // would become a huge one and read far outside the list.
            ASSERT_GE(index, 0);
            EXPECT_EQ(controller->parameters[static_cast<std::size_t>(index)].type, type);
        }
    }
}

// The figure lives: in every mood its head and tail move against its body, not only the figure
// as a whole, and each clip finds every part it keys.
TEST_F(PetAnimatorTest, EveryMoodMovesTheFiguresHeadAndTail) {
    // The cause is a function because the moods are brought about in different ways: by nothing, a
    // bool, a number or a trigger.
    struct Case {
        const char* mood;
        std::function<void(engine::Animator&)> cause;
        const char* state;
    };
    const std::vector<Case> cases{
        {"at home", [](engine::Animator&) {}, "Idle"},
        {"back with a find", [](engine::Animator& a) { a.SetBool("HasItem", true); }, "Happy"},
        {"unhappy", [](engine::Animator& a) { a.SetInteger("Happyness", 10); }, "Sad"},
        {"cared for", [](engine::Animator& a) { a.SetTrigger("Pet"); }, "Care"},
    };
    ASSERT_TRUE(pet->dressOBJ);
    // Finds a part by its object's name among the figure's renderers and skips empty slots. A
    // renamed part gives null, which the check below catches before it is used.
    auto part = [&](const char* name) -> const engine::SceneObject* {
        for (const auto& r : pet->dressOBJ->catRenderers) {
            if (r && r->object().name() == name) return &r->object();
        }
        return nullptr;
    };
    const engine::SceneObject *body = part("Body"), *head = part("Head"), *tail = part("Tail");
    ASSERT_TRUE(body && head && tail);
    // Where the head's and the tail's corners are, seen from the body.
    auto pose = [&] {
        // Two points per part are needed: (0,0) shows a shift, while (1,1) also shows a turn or a
        // change of size about the origin. Converting them to the body's space cancels motion of
        // the whole figure, so if it all rises by one unit, the points stay the same.
        std::vector<engine::Vec2> points;
        for (const engine::SceneObject* moving : {head, tail}) {
            for (engine::Vec2 corner : {engine::Vec2{0, 0}, engine::Vec2{1, 1}}) {
                points.push_back(body->transform().InverseTransformPoint(moving->transform().TransformPoint(corner)));
            }
        }
        return points;
    };
    engine::Animator& figure = *pet->dogAnimator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mood);
        // One figure serves all cases, so what the last one set is undone first; otherwise the
        // find from the second case would carry over into the unhappy one. The cause comes after
        // Play so that it starts from Idle.
        figure.SetBool("HasItem", false);
        figure.SetInteger("Happyness", 100);
        figure.Play("Idle");
        c.cause(figure);
        game.StepSeconds(0.3);
        EXPECT_EQ(figure.CurrentStateName(), c.state);
        const auto first = pose();
        bool moved = false;
        // Compares poses at about 0.4 and 0.5 seconds with the one at 0.3. The second sample is
        // for a swinging part that happens to be back at its first pose when the first is taken.
        for (int sample = 0; sample < 2 && !moved; ++sample) {
            game.StepSeconds(0.1);
            moved = pose() != first;
        }
        EXPECT_TRUE(moved);
    }
    for (const auto& line : game.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

// What the portal and house animator ends in after what the game sends it; a trigger the moment
// does not use must not linger and fire later.
TEST_F(PetAnimatorTest, EveryReturnAndHoldEndsWithThePetHome) {
    // One thing the game sends, followed by a wait and a check, each of which can be left out.
    // isOut is text rather than a bool because it needs a third value, null, for leaving the
    // parameter alone.
    struct Action {
        const char* trigger;  // or none
        const char* isOut;    // "true", "false" or none
        double seconds;
        const char* expected;  // the state then, or none
    };
    struct Case {
        const char* what;
        std::vector<Action> actions;
    };
    // The room load waits 0 seconds after going out, so both triggers are set before the animator
    // runs again, and it must still settle at Home. The last case sends three triggers that Out
    // ignores; its extra second at Home would reveal one that had lingered.
    const std::vector<Case> cases{
        {"an owned item's return",
         {{"PlaceObject", nullptr, 0.1, "PlaceObject"}, {"BackToPosition", nullptr, 1, "Home"}}},
        {"a new item's return",
         {{"PlaceObject", nullptr, 3, "PlaceObject"},
          {"ObjectPlaced", nullptr, 0.1, "BackToPosition"},
          {nullptr, nullptr, 1, "Home"}}},
        {"a hold on the room, released",
         {{"PlaceObject", nullptr, 1, "PlaceObject"}, {"ObjectPlaced", nullptr, 1, "Home"}}},
        {"a quick tap on the room during a return",
         {{"PlaceObject", nullptr, 0.5, "PlaceObject"},
          {"Idle", nullptr, 0.1, "Home"},
          {"ObjectPlaced", nullptr, 1, "Home"}}},
        {"a room load with the pet home", {{"GoOut", "true", 0, nullptr}, {"ComeBack", "false", 1, "Home"}}},
        {"a hold on the room while the pet is out, then its return",
         {{"GoOut", "true", 1, "Out"},
          {"PlaceObject", nullptr, 0.5, "Out"},
          {"ObjectPlaced", nullptr, 0.5, "Out"},
          {"Idle", nullptr, 0.5, "Out"},
          {"ComeBack", "false", 1, "Home"},
          {nullptr, nullptr, 1, "Home"}}},
    };
    engine::Animator& transitions = *pet->dogTransitions;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Play resets the state but not the parameters, so IsOut carries over between cases. Those
        // that set it to true also set it back to false, and a new case has to do the same.
        transitions.Play("Home");
        for (const Action& a : c.actions) {
            // Trigger and bool are set before stepping so that the animator sees both in the same
            // frame, as when the game sets them together.
            if (a.trigger) transitions.SetTrigger(a.trigger);
            if (a.isOut) transitions.SetBool("IsOut", std::string(a.isOut) == "true");
            if (a.seconds > 0) game.StepSeconds(a.seconds);
            if (a.expected) {
                EXPECT_EQ(transitions.CurrentStateName(), a.expected) << "after " << (a.trigger ? a.trigger : "a wait");
            }
        }
        // The state name alone would not show a figure left shrunken or hidden by an interrupted
        // move, so its resting scale is checked after every case.
        EXPECT_EQ(pet->dogAnimator->object().transform().localScale(), (engine::Vec2{0.01f, 0.01f}))
            << "the figure stands";
    }
    for (const auto& line : game.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

}  // namespace
