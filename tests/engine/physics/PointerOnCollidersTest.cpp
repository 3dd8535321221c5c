/*
 * Checks which world collider gets a tap when several lie under the pointer or the interface is in
 * the way. Pets are clickable circles whose sprites set the drawing order; TapWorld turns a world
 * point into a screen point and taps there, and each click adds the object's name to `clicks`.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiFrame.h"

namespace {

using engine::Vec2;

class Clicks : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit Clicks(std::vector<std::string>& journal) : journal(journal) {}
    void OnPointerClick(engine::PointerEventData&) override { journal.push_back(object().name()); }

private:
    std::vector<std::string>& journal;
};

class PointerOnColliders : public test::UiFrame {
protected:
    // Only the collider is moved by `offset`; the object itself stays where it was created, so two
    // pets can share a position and still have different circles.
    engine::SceneObject* Pet(const char* name, int order, Vec2 offset = {0, 0}) {
        engine::SceneObject* o = tw.Create(name);
        o->AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
        auto* circle = o->AddComponent<engine::CircleCollider>();
        circle->radius = 1;
        circle->offset = offset;
        o->AddComponent<Clicks>(clicks);
        return o;
    }
    void TapWorld(Vec2 world) { Tap(camera->WorldToScreenPoint(world)); }

    engine::PhysicsWorld physics{tw.world};
    std::vector<std::string> clicks;
};

// The point {0, 0.75} lies 0.75 from both centres and so inside both circles of radius 1. Each
// expected name differs from the one before it, so a tap that reached nobody would fail as well.
TEST_F(PointerOnColliders, TheTopMostColliderTakesTheTapUnlessTheInterfaceCoversIt) {
    Pet("Front", 5);
    engine::SceneObject* back = Pet("Back", 0, {0, 1.5f});
    Frame();
    TapWorld({0, 0.75f});
    EXPECT_EQ(clicks, std::vector<std::string>{"Front"}) << "drawn on top, though earlier in the scene";

    back->GetComponent<engine::SpriteRenderer>()->sortingOrder = 9;
    TapWorld({0, 0.75f});
    EXPECT_EQ(clicks.back(), "Back");

    back->GetComponent<engine::Collider>()->SetEnabled(false);
    TapWorld({0, 0.75f});
    EXPECT_EQ(clicks.back(), "Front") << "a switched-off collider takes no taps";

    clicks.clear();
    // This graphic draws nothing and still takes the pointer, which shows that being hit does not
    // depend on being visible.
    Element("Panel", {270, 480}, {200, 200})->AddComponent<engine::NonDrawingGraphic>();
    TapWorld({0, 0.75f});
    EXPECT_TRUE(clicks.empty()) << "the interface swallows the pointer";
}

// Back's circle is centred at y = 1.8 and Front's ends at y = 1, so a tap at the collider's centre
// reaches Back alone, while one at the object's position would reach Front.
TEST_F(PointerOnColliders, ATapByNamePressesTheCollidersCentre) {
    Pet("Front", 5);
    engine::SceneObject* back = Pet("Back", 0, {0, 1.8f});
    Frame();
    ASSERT_TRUE(engine::EventSystem::Tap(*back));
    Frame();
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"}) << "its own position is under Front";
}

}  // namespace
