/*
 * Checks the object tree: placement under a parent, component search, sibling order and what
 * reparenting does to the active state. The objects live in a fresh test world and are created as
 * roots or under a given parent. Marker components with numeric ids make a search result
 * comparable as a plain list, so its order is tested as well as its content.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

struct Marker : engine::Component {
    explicit Marker(int id) : id(id) {}
    int id;
};

std::vector<int> Ids(const std::vector<Marker*>& markers) {
    std::vector<int> ids;
    for (auto* m : markers) ids.push_back(m->id);
    return ids;
}

}  // namespace

TEST(HierarchyTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    test::TestWorld t;
    auto* parent = t.Create("Parent");
    parent->transform().SetLocalPosition({10, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2});
    auto* child = t.Create("Child");
    child->transform().SetLocalPosition({10, 4});

    // Keeps the world position (10, 4) by working out a new local one. The offset from the parent
    // is (0, 4); turning it back by 90 degrees gives (4, 0), and dividing by the scale of 2 gives
    // (2, 0). The world scale stays 1 in spite of the parent's 2.
    child->SetParent(parent);
    EXPECT_NEAR(child->transform().position().x, 10, 1e-4);
    EXPECT_NEAR(child->transform().position().y, 4, 1e-4);
    EXPECT_NEAR(child->transform().localPosition().x, 2, 1e-4);
    EXPECT_NEAR(child->transform().localPosition().y, 0, 1e-4);
    EXPECT_NEAR(child->transform().lossyScale().x, 1, 1e-4);

    // With false the local position (2, 0) is kept instead, so without a parent it becomes the
    // world position. The object stays in the scene as a root.
    child->SetParent(nullptr, false);
    EXPECT_NEAR(child->transform().position().x, 2, 1e-4);
    EXPECT_EQ(child->scene(), t.scene);
    EXPECT_EQ(t.scene->Find("Child"), child);
}

TEST(HierarchyTest, WorldAndLocalPointsConvertBothWays) {
    test::TestWorld t;
    auto* object = t.Create("Object");
    object->transform().SetLocalPosition({5, 5});
    object->transform().SetLocalRotation(180);
    // A mirrored, uneven scale together with a rotation makes the order of operations matter: the
    // inverse has to undo them in reverse.
    object->transform().SetLocalScale({-1, 2});
    const engine::Vec2 local{3, -7};
    const engine::Vec2 back = object->transform().InverseTransformPoint(object->transform().TransformPoint(local));
    EXPECT_NEAR(back.x, local.x, 1e-4);
    EXPECT_NEAR(back.y, local.y, 1e-4);
}

TEST(HierarchyTest, ComponentSearchIsDepthFirstAndSkipsInactiveUnlessAsked) {
    test::TestWorld t;
    auto* root = t.Create("Root");
    root->AddComponent<Marker>(0);
    auto* a = t.Create("A", root);
    a->AddComponent<Marker>(1);
    t.Create("A1", a)->AddComponent<Marker>(2);
    auto* b = t.Create("B", root);
    b->AddComponent<Marker>(3);
    // Only B is switched off, but B1 below it counts as inactive too, so ids 3 and 4 both vanish
    // from the normal search.
    b->SetActive(false);
    t.Create("B1", b)->AddComponent<Marker>(4);
    t.Create("C", root)->AddComponent<Marker>(5);

    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The search begins at the object itself, so an inactive start gives null even though it has a
    // matching component.
    EXPECT_EQ(b->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Marker>(true)->id, 3);
    // A path lookup also reaches inactive objects. The parent search starts at B1 itself and
    // returns its own marker 4, not B's 3.
    EXPECT_EQ(root->Find("B/B1")->GetComponentInParent<Marker>()->id, 4);
    EXPECT_EQ(root->Find("B/Nope"), nullptr);
}

TEST(HierarchyTest, SiblingOrderCanBeChanged) {
    test::TestWorld t;
    auto* root = t.Create("Root");
    auto* a = t.Create("A", root);
    auto* b = t.Create("B", root);
    auto* c = t.Create("C", root);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(root->GetChild(2), a);
    // The order is now B, C, A. An index below 0 is held to 0, while reading a child past the end
    // gives null.
    c->SetSiblingIndex(-5);
    EXPECT_EQ(c->SiblingIndex(), 0);
    EXPECT_EQ(root->GetChild(99), nullptr);
}

TEST(HierarchyTest, AnObjectCannotBecomeItsOwnDescendant) {
    test::TestWorld t;
    engine::LogCapture log;
    auto* root = t.Create("Root");
    auto* child = t.Create("Child", root);
    // Would close a loop in the tree. The call is refused, leaves the root without a parent and
    // logs the reason.
    root->SetParent(child);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(log.Contains("\"Root\" cannot become a child of its own descendant \"Child\""));
}

TEST(HierarchyTest, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    test::TestWorld t;
    std::vector<std::string> journal;
    auto* hidden = t.Create("Hidden");
    hidden->SetActive(false);
    auto* object = t.Create("Object");
    object->AddComponent<test::Recorder>(journal, "R");
    // Drops the creation hooks, so that only what the two moves cause remains.
    journal.clear();
    object->SetParent(hidden);
    object->SetParent(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"R:OnDisable", "R:OnEnable"}));
}
