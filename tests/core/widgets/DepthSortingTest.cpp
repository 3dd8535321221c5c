/*
 * Checks how three sorter components turn an object's y position into a drawing order, written to
 * a SortingGroup for SortAxis and SortingGroupAxis and to a SpriteRenderer for SortSpriteAxis.
 * Place builds the object, runs one frame and leaves the renderer in a fixture field; a test then
 * moves the object, steps the world and reads the order from that field. Static sorters, a missing
 * sprite and the portal layer are covered as the cases where the order stops following y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/widgets/SortAxis.h"
#include "core/widgets/SortSpriteAxis.h"
#include "core/widgets/SortingGroupAxis.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace {

class DepthSorting : public ::testing::Test {
protected:
    DepthSorting() { engine::StaticState::ResetAll(); }
    ~DepthSorting() override { engine::StaticState::ResetAll(); }

    // A sorted object at `y`, its first frame run.
    template <class Sorter>
    Sorter* Place(float y, bool isStatic = false) {
        engine::SceneObject* object = world.Create("Object");
        object->transform().SetPosition({0.5f, y});
        // Only the field for the chosen sorter is replaced, so group and sprite point at the most
        // recently placed object of their kind; read them before placing another.
        if constexpr (std::is_same_v<Sorter, SortSpriteAxis>) {
            sprite = object->AddComponent<engine::SpriteRenderer>();
        } else {
            group = object->AddComponent<engine::SortingGroup>();
        }
        auto* sorter = object->AddComponent<Sorter>();
        // Set before the step below, because a static sorter does its one sorting in that first
        // frame.
        sorter->isStatic = isStatic;
        if constexpr (std::is_same_v<Sorter, SortAxis>) sorter->lRenderer = engine::RefTo(group);
        world.Step();
        return sorter;
    }

    test::TestWorld world;
    engine::SortingGroup* group = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(DepthSorting, TheOrderIsMinusTwoHundredPerUnitTruncatedTowardsZero) {
    struct Case {
        float y;
        float offset;
        int order;
    };
    // 1.2345 * -200 is -246.9, which truncates to -246 where flooring would give -247. 0.004 gives
    // -0.8 and so 0. The offset is added to y first: (1 - 0.5) * -200 = -100.
    for (const Case c : {Case{1.2345f, 0, -246}, Case{-1.2345f, 0, 246}, Case{0.004f, 0, 0}, Case{-0.004f, 0, 0},
                         Case{1.0f, -0.5f, -100}}) {
        // Place has already run a frame without the offset, so a second step is needed before the
        // order shows it.
        Place<SortingGroupAxis>(c.y)->FakeOffset = c.offset;
        world.Step();
        EXPECT_EQ(group->sortingOrder, c.order) << c.y << " " << c.offset;
        Place<SortSpriteAxis>(c.y)->FakeOffset = c.offset;
        world.Step();
        EXPECT_EQ(sprite->sortingOrder, c.order) << "sprite " << c.y << " " << c.offset;
        if (c.offset == 0) {
            Place<SortAxis>(c.y);
            EXPECT_EQ(group->sortingOrder, c.order) << c.y;
        }
    }
}

TEST_F(DepthSorting, AMovingObjectIsSortedEveryFrameAndAStaticOneOnce) {
    SortAxis* moving = Place<SortAxis>(1);
    moving->object().transform().SetPosition({0, 2});
    world.Step();
    EXPECT_EQ(group->sortingOrder, -400);

    // The step inside Place sorts at y = 1, giving -200, and the sorter then switches itself off;
    // the later move to y = 2 would otherwise give -400.
    SortingGroupAxis* fixed = Place<SortingGroupAxis>(1, true);
    EXPECT_EQ(group->sortingOrder, -200);
    EXPECT_FALSE(fixed->enabled());
    fixed->object().transform().SetPosition({0, 2});
    world.Step();
    EXPECT_EQ(group->sortingOrder, -200);

    SortSpriteAxis* item = Place<SortSpriteAxis>(-1, true);
    EXPECT_EQ(sprite->sortingOrder, 200);
    EXPECT_FALSE(item->enabled());
    item->object().transform().SetPosition({0, 2});
    world.Step();
    EXPECT_EQ(sprite->sortingOrder, 200);
    SortSpriteAxis* coin = Place<SortSpriteAxis>(-1);
    coin->object().transform().SetPosition({0, -2});
    world.Step();
    EXPECT_EQ(sprite->sortingOrder, 400);
}

TEST_F(DepthSorting, ASpriteSorterWithoutASpriteSaysSoOnceAndDoesNothing) {
    engine::LogCapture log;
    auto* sorter = world.Create("Bare")->AddComponent<SortSpriteAxis>();
    world.Step(3);
    EXPECT_FALSE(sorter->enabled());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"SortSpriteAxis on \"Bare\" has no sprite to sort"});
}

TEST_F(DepthSorting, APetInThePortalStaysAboveTheRoomUntilTheSorterIsEnabledAgain) {
    SortAxis* pet = Place<SortAxis>(1);
    pet->SetSortingToPortal();
    // At y = -3 the usual rule would give 600, so an order still at 1 after three frames shows
    // that sorting is suspended.
    pet->object().transform().SetPosition({0, -3});
    world.Step(3);
    EXPECT_EQ(group->sortingLayerName, "UI");
    EXPECT_EQ(group->sortingOrder, 1);

    pet->SetEnabled(false);
    pet->SetEnabled(true);
    // Enabling restores the layer at once, whereas the order waits for the next frame: -3 * -200 =
    // 600.
    EXPECT_EQ(group->sortingLayerName, "Default");
    world.Step();
    EXPECT_EQ(group->sortingOrder, 600);
}

}  // namespace
