/*
 * Builds small trees of rectangles on the fixture's canvas and compares where they end up with
 * sums done by hand. A test writes anchors, pivot and size, steps a frame where the layout has to
 * run, then reads corners, positions or converted points. A rectangle's size is the span of its
 * anchors within the parent plus sizeDelta, and its pivot sits at the anchor point plus the
 * anchored position.
 */
#include <gtest/gtest.h>

#include "UiFrame.h"

namespace {

using engine::Vec2;

class RectLayout : public test::UiFrame {};

TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheRectangle) {
    engine::SceneObject* panel = Element("Panel", {270, 480}, {200, 100});
    engine::SceneObject* corner = tw.Create("Corner", panel);
    auto* rect = corner->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {1, 1};  // the panel's upper-right corner
    rect->pivot = {1, 1};
    rect->sizeDelta = {20, 10};
    rect->SetAnchoredPosition({-5, -5});
    Frame();
    const auto corners = rect->GetWorldCorners();
    // The panel's upper-right corner is (370, 530). The pivot lies 5 in from it at (365, 525), and
    // a pivot of (1, 1) is the rectangle's own upper-right corner.
    EXPECT_EQ(corners[2], (Vec2{270 + 100 - 5, 480 + 50 - 5}));  // upper right
    EXPECT_EQ(corners[0], (Vec2{270 + 100 - 25, 480 + 50 - 15}));  // lower left
    // rect() is measured from the pivot, so this pivot makes the origin negative.
    EXPECT_EQ(rect->rect(), (engine::Rect{-20, -10, 20, 10}));
}

TEST_F(RectLayout, StretchedAnchorsFollowTheParentsSize) {
    engine::SceneObject* panel = Element("Panel", {270, 480}, {200, 100});
    auto* fill = tw.Create("Fill", panel)->AddComponent<engine::RectTransform>();
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0.5f, 1};
    fill->sizeDelta = {-10, 0};
    // Half of 200 less 10 is 90. No frame is stepped, so rect() has to follow the current fields;
    // with the parent at 400 it gives 200 - 10 = 190.
    EXPECT_EQ(fill->rect().size(), (Vec2{90, 100}));
    panel->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 100});
    EXPECT_EQ(fill->rect().size(), (Vec2{190, 100}));
    // The width passed is the final one: the anchors still span 200, so sizeDelta has to absorb
    // the difference.
    fill->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 50);
    EXPECT_EQ(fill->rect().width, 50);
}

TEST_F(RectLayout, AScreenPointBecomesALocalPointOfARotatedScaledRectangle) {
    engine::SceneObject* card = Element("Card", {270, 480}, {100, 100});
    card->transform().SetLocalRotation(90);
    card->transform().SetLocalScale({2, 2});
    Frame();
    Vec2 local;
    // After the turn local x points up the screen, so 20 pixels up, divided by the scale of 2, is
    // local (10, 0).
    ASSERT_TRUE(engine::RectTransform::ScreenPointToLocalPointInRectangle(*card->GetComponent<engine::RectTransform>(),
                                                                          {270, 480 + 20}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-4f);
    EXPECT_NEAR(local.y, 0, 1e-4f);
    // 90 pixels to the right are 45 local units, within the half size of 50 only because of the
    // scale.
    EXPECT_TRUE(engine::RectTransform::RectangleContainsScreenPoint(*card->GetComponent<engine::RectTransform>(),
                                                                    {270 + 90, 480}, nullptr));
    // On a world-space rectangle the point goes through the camera onto the rectangle's plane.
    card->transform().SetLocalScale({0.01f, 0.01f});
    card->SetParent(nullptr);
    card->transform().SetPosition({1, 1});
    Vec2 world;
    ASSERT_TRUE(engine::RectTransform::ScreenPointToWorldPointInRectangle(*card->GetComponent<engine::RectTransform>(),
                                                                          camera->WorldToScreenPoint({1.25f, 0.5f}),
                                                                          camera, world));
    EXPECT_NEAR(world.x, 1.25f, 1e-4f);
    EXPECT_NEAR(world.y, 0.5f, 1e-4f);
}

TEST_F(RectLayout, MovesByCodeAndReparentingSurviveTheLayout) {
    engine::SceneObject* left = Element("Left", {100, 480}, {100, 100});
    engine::SceneObject* right = Element("Right", {400, 480}, {100, 100});
    engine::SceneObject* tab = Element("Tab", {0, 0}, {20, 20}, left);
    Frame();
    EXPECT_EQ(tab->transform().position(), (Vec2{100, 480}));
    tab->SetParent(right);  // keeps its world position
    Frame();
    EXPECT_EQ(tab->transform().position(), (Vec2{100, 480}));
    tab->transform().SetPosition({250, 300});  // a flight to the counter
    Frame();
    EXPECT_EQ(tab->transform().position(), (Vec2{250, 300}));
    // Measured from the centre of Right, the new parent: 250 - 400 and 300 - 480.
    EXPECT_EQ(tab->GetComponent<engine::RectTransform>()->anchoredPosition, (Vec2{-150, -180}));
    // The parent growing moves an anchored child with it.
    tab->GetComponent<engine::RectTransform>()->anchorMin = {1, 1};
    tab->GetComponent<engine::RectTransform>()->anchorMax = {1, 1};
    tab->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    right->GetComponent<engine::RectTransform>()->sizeDelta = {200, 100};
    Frame();
    // The upper-right corner of the widened parent: 400 + 100 and 480 + 50.
    EXPECT_EQ(tab->transform().position(), (Vec2{500, 530}));
}

TEST_F(RectLayout, AZeroScaleRectangleHasNoLocalPoint) {
    engine::SceneObject* card = Element("Card", {270, 480}, {100, 100});
    card->transform().SetLocalScale({0, 0});
    Vec2 local;
    // A scale of zero cannot be divided out, so the conversion has to return false.
    EXPECT_FALSE(engine::RectTransform::ScreenPointToLocalPointInRectangle(*card->GetComponent<engine::RectTransform>(),
                                                                           {270, 480}, nullptr, local));
}

}  // namespace
