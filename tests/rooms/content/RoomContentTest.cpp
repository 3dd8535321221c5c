/*
 * Loads each room of the game and checks its content against the save data and the rules of its
 * layout. A test writes the owned items to the save first and then loads, since the load decides
 * from the save which pictures to show. The first test owns only the two end items and checks
 * numbering, names and hidden spots; the second owns everything and checks that the pictures fit
 * the room, do not overlap and are layered correctly. Warnings and errors logged during the load
 * fail a test as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/save/OrvoSave.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "rooms/DogNode.h"
#include "rooms/ItemManager.h"
#include "rooms/ItemNode.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"
#include "support/Harness.h"

namespace {

// One of the game's rooms, loaded headless the way the first frame of play loads it.
class RoomContent : public ::testing::TestWithParam<int> {
protected:
    RoomContent() { h.Create("Main Camera")->AddComponent<engine::Camera>(); }

    // The loaded room; what the load and its frame logged is in `loadLog`.
    RoomObject* Load() {
        // Captures only the load and one frame, so anything logged before or later does not count
        // as a complaint about the room.
        engine::LogCapture capture;
        RoomController::LoadRoom(room);
        h.Step();
        loadLog = capture.Lines();
        return LoadedRoom::Get().Get();
    }

    std::vector<std::string> Complaints() const {
        std::vector<std::string> out;
        for (const auto& line : loadLog) {
            if (line.level == engine::LogLevel::Warning || line.level == engine::LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }

    // Every spot under the group, hidden ones included, in the order the room numbers them.
    template <class Spot>
    static std::vector<Spot*> SpotsOf(const engine::Ref<engine::SceneObject>& group) {
        // A missing group gives an empty list, so the count check fails with a clear message
        // instead of a crash on a null group.
        return group ? group->GetComponentsInChildren<Spot>(true) : std::vector<Spot*>{};
    }

    // The spot shows its own picture of item `id`.
    static void ExpectShowing(const ItemNode& spot, int id) {
        // A failed ASSERT here leaves only this helper, not the test that called it, so callers
        // must check for failure themselves before they use the renderer or its sprite.
        ASSERT_TRUE(spot.lRenderer) << id;
        EXPECT_EQ(&spot.lRenderer->object(), &spot.object()) << id;
        EXPECT_TRUE(spot.object().activeInHierarchy()) << id;
        EXPECT_TRUE(spot.lRenderer->enabled()) << id;
        ASSERT_NE(spot.lRenderer->sprite, nullptr) << id;
        EXPECT_EQ(spot.lRenderer->sprite->name, "Item_" + std::to_string(id));
    }

    static engine::Rect WorldRect(const engine::SpriteRenderer& renderer) {
        const auto& t = renderer.object().transform();
        const engine::Vec2 size = renderer.sprite->worldSize();
        const engine::Vec2 scale = t.lossyScale();
        // A mirrored picture has a negative scale; the absolute value keeps its width and height
        // positive.
        const float w = size.x * std::abs(scale.x), hgt = size.y * std::abs(scale.y);
        const engine::Vec2 p = t.position();
        // The position marks the pivot, so the lower left corner lies a pivot's share of the size
        // before it: at x 3 with width 2 and pivot 0.5 the picture runs from 2 to 4.
        return {p.x - renderer.sprite->pivot.x * w, p.y - renderer.sprite->pivot.y * hgt, w, hgt};
    }

    test::Harness h;
    const int room = GetParam();
    std::vector<engine::LogLine> loadLog;
};

TEST_P(RoomContent, LoadsWithAllItsSpotsNumberedAndShowsExactlyTheOwnedItems) {
    // The first and last items are the ones an off-by-one in the numbering would miss.
    for (int item : {0, 99}) OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::RoomItem, item, room, 1);
    RoomObject* loaded = Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});

    const auto items = SpotsOf<ItemNode>(loaded->ItemNode);
    ASSERT_EQ(items.size(), 100u);
    // Place in the group, LocalID and object name must agree, because the save refers to an item
    // by number alone.
    for (int id = 0; id < 100; ++id) {
        const ItemNode& spot = *items[static_cast<std::size_t>(id)];
        EXPECT_EQ(spot.LocalID, id);
        EXPECT_EQ(spot.object().name(), "Item (" + std::to_string(id) + ")");
        if (id == 0 || id == 99) {
            ExpectShowing(spot, id);
        } else {
            EXPECT_FALSE(spot.object().activeSelf()) << id;
            // A spot not owned keeps its renderer but has no picture loaded into it.
            EXPECT_TRUE(spot.lRenderer && !spot.lRenderer->sprite) << id;
        }
    }

    const auto pets = SpotsOf<DogNode>(loaded->DogNode);
    ASSERT_EQ(pets.size(), 15u);
    for (int id = 0; id < 15; ++id) {
        EXPECT_EQ(pets[static_cast<std::size_t>(id)]->LocalID, id);
        EXPECT_EQ(pets[static_cast<std::size_t>(id)]->object().name(), "Dog (" + std::to_string(id) + ")");
    }

    ASSERT_EQ(loaded->SafeNodes.size(), 6u);
    for (std::size_t i = 0; i < loaded->SafeNodes.size(); ++i) {
        ASSERT_TRUE(loaded->SafeNodes[i]);
        EXPECT_EQ(loaded->SafeNodes[i]->name(), "Safe (" + std::to_string(i) + ")");
    }
    EXPECT_TRUE(loaded->RozIzaNode);
    EXPECT_TRUE(loaded->CatBoxNode);
    ASSERT_TRUE(loaded->logo);
    EXPECT_FALSE(loaded->logo->activeSelf()) << "the logo shows only in pictures of the whole room";
}

TEST_P(RoomContent, AFullRoomShowsEveryPictureInsideTheRoomClearOfTheOthersTheLowerInFront) {
    ItemManager::UnlockAllItems(room);
    RoomObject* loaded = Load();
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->data, nullptr);
    EXPECT_EQ(Complaints(), std::vector<std::string>{}) << "every item has its picture";

    const auto items = SpotsOf<ItemNode>(loaded->ItemNode);
    ASSERT_EQ(items.size(), 100u);
    for (int id = 0; id < 100; ++id) ExpectShowing(*items[static_cast<std::size_t>(id)], id);
    // The code below reads each spot's renderer and sprite without checking, so it must not run
    // after a failed spot.
    if (HasFailure()) return;

    // The room is centred on the origin, so a width of 10 allows x from -5 to 5.
    const float halfW = loaded->data->Bounds.width / 2, halfH = loaded->data->Bounds.height / 2;
    const auto* background = loaded->object().Find("Background")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(background, nullptr);
    std::vector<engine::Rect> rects;
    for (const ItemNode* spot : items) {
        const engine::Rect r = WorldRect(*spot->lRenderer);
        EXPECT_TRUE(r.xMin() >= -halfW && r.xMax() <= halfW && r.yMin() >= -halfH && r.yMax() <= halfH)
            << "item " << spot->LocalID << " reaches outside the room";
        EXPECT_LT(engine::SortingLayers::IndexOf(background->sortingLayerName),
                  engine::SortingLayers::IndexOf(spot->lRenderer->sortingLayerName))
            << "the background lies behind item " << spot->LocalID;
        rects.push_back(r);
    }
    // Starting b after a compares each pair once: 4,950 pairs for 100 items.
    for (std::size_t a = 0; a < items.size(); ++a) {
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            const engine::Rect &ra = rects[a], &rb = rects[b];
            // Pictures that only touch count as apart: one ending at x 2 and another starting at x
            // 2 do not overlap.
            const bool apart = ra.xMax() <= rb.xMin() || rb.xMax() <= ra.xMin() || ra.yMax() <= rb.yMin() ||
                               rb.yMax() <= ra.yMin();
            EXPECT_TRUE(apart) << "items " << a << " and " << b << " cover each other";
            // y is the bottom edge, so the smaller one stands lower. Items on the same level have
            // no required order, and a lower one may share its sorting order with the one above.
            const auto* lower = ra.y < rb.y ? items[a] : items[b];
            const auto* upper = ra.y < rb.y ? items[b] : items[a];
            if (ra.y != rb.y) {
                EXPECT_GE(lower->lRenderer->sortingOrder, upper->lRenderer->sortingOrder)
                    << "item " << lower->LocalID << " stands lower than item " << upper->LocalID << " and goes in front";
            }
        }
    }
}

// The range leaves out its end, so the rooms run from 0 to TotalRooms - 1, and a failure names its
// room, such as Room0.
INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomContent, ::testing::Range(0, RoomController::TotalRooms),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

}  // namespace
