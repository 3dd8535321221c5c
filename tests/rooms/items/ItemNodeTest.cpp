/*
 * Checks how an item's spot in a room shows itself: at room load through InitItem, and after an
 * unlock through UpdateItemNode. An owned item gets its picture and becomes active; a newly
 * unlocked one is announced through OnItemSpawned first and may wait for the camera. Unlocking
 * alone does not change a spot, so the tests call UnlockItem and then UpdateItemNode. The last
 * item of a room also leads to the room window, by way of PopUpManager.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/popups/IItemsBadge.h"
#include "core/popups/PopUpManager.h"
#include "core/sound/SoundManager.h"
#include "engine/platform/Analytics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Random.h"
#include "rooms/ItemManager.h"
#include "rooms/ItemNode.h"
#include "rooms/camera/CameraDrag.h"
#include "rooms/camera/CameraFocus.h"
#include "rooms/trips/RoomFixture.h"
#include "shell/CanvasManager.h"

namespace {

// Stands in for the selector's badge: which room it was told of, and whether its window was
// shown by then.
class BadgeProbe : public engine::Component, public IItemsBadge {
public:
    // Records the window's state at the moment of the call, because a check made afterwards could
    // not tell which came first.
    void TotalItemsBFD(int page) override { calls.push_back({page, object().activeInHierarchy()}); }
    std::vector<std::pair<int, bool>> calls;
};

// Spots made the way a room template lists them, in id order, with the room loaded.
class ItemSpotTest : public RoomFixture {
protected:
    void SetUp() override { LoadRoom(0); }

    // The renderer and the id are set here because InitItem relies on both: the id picks the store
    // key and the picture, the renderer shows it.
    ItemNode* AddSpot(int id) {
        engine::SceneObject* object = game.Create("Item_" + std::to_string(id));
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        auto* spot = object->AddComponent<ItemNode>();
        spot->lRenderer = engine::RefTo(renderer);
        spot->LocalID = id;
        return spot;
    }

    // Keeps the play entries of the audio journal in order and drops the other kinds.
    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (const auto& entry : game.audio().journal()) {
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play) clips.push_back(entry.clip);
        }
        return clips;
    }
};

TEST_F(ItemSpotTest, ARoomShowsExactlyItsOwnedItemsWithTheirPictures) {
    prefs().SetInt("Room_0Item_0", 1);
    prefs().SetInt("Room_3Item_0", 1);
    std::vector<ItemNode*> spots;
    for (int id = 0; id < 6; ++id) spots.push_back(AddSpot(id));
    for (ItemNode* spot : spots) spot->InitItem(0);

    for (ItemNode* spot : spots) {
        SCOPED_TRACE(spot->LocalID);
        // Matches the two keys stored above; the other four spots must be inactive, with their
        // renderer off and no sprite.
        const bool owned = spot->LocalID == 0 || spot->LocalID == 3;
        EXPECT_EQ(spot->object().activeSelf(), owned);
        EXPECT_EQ(spot->lRenderer->enabled(), owned);
        EXPECT_EQ(spot->lRenderer->sprite != nullptr, owned);
        if (owned) {
            EXPECT_EQ(spot->lRenderer->sprite->name, "Item_" + std::to_string(spot->LocalID));
        }
    }
}

TEST_F(ItemSpotTest, ASpotWithItsOwnPictureKeepsItsRenderer) {
    prefs().SetInt("Room_4Item_0", 1);
    ItemNode* spot = AddSpot(4);
    // With this flag InitItem activates the object but leaves the renderer as it was, sprite and
    // disabled state included.
    spot->MainDisabled = true;
    // Another item's picture on purpose: had InitItem loaded the spot's own, the sprite would be
    // Item_4 and the comparison would fail.
    const auto own = ItemManager::GetItemSprite(9, 0);
    spot->lRenderer->sprite = own;
    spot->lRenderer->SetEnabled(false);

    spot->InitItem(0);
    EXPECT_TRUE(spot->object().activeSelf());
    EXPECT_EQ(spot->lRenderer->sprite, own);
    EXPECT_FALSE(spot->lRenderer->enabled());
}

TEST_F(ItemSpotTest, ANewItemPopsInWithAPuffAndASpotOnShowIsLeftAlone) {
    game.Create("Sound")->AddComponent<SoundManager>();
    ItemNode* spot = AddSpot(7);
    // Initialised while item 7 is still locked, so the spot starts hidden and the later update has
    // something to show.
    spot->InitItem(0);
    game.Step();
    std::vector<ItemNode*> spawned;
    auto listen = ItemNode::OnItemSpawned.Connect([&](ItemNode* node) {
        spawned.push_back(node);
        EXPECT_FALSE(node->object().activeSelf());  // told before it shows
    });

    ItemManager::UnlockItem(7, 0);
    // Scripting the draw keeps the clip names expected below the same on every run.
    engine::Random::Script({5});
    spot->UpdateItemNode();

    EXPECT_EQ(spawned, std::vector<ItemNode*>{spot});
    EXPECT_TRUE(spot->object().activeSelf());
    EXPECT_TRUE(spot->lRenderer->enabled());
    EXPECT_EQ(spot->lRenderer->sprite->name, "Item_7");
    EXPECT_EQ(Played(), (std::vector<std::string>{"Puff_2", "ITEM_POOF"}));

    // The spot is already on show, so a second update must neither announce it nor play the sounds
    // again.
    spot->UpdateItemNode();
    EXPECT_EQ(spawned.size(), 1u);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(ItemSpotTest, ANewItemWaitsForTheCameraToArriveAtItsSpot) {
    engine::SceneObject* view = game.Create("Main Camera");
    auto* camera = view->AddComponent<engine::Camera>();
    auto* drag = view->AddComponent<CameraDrag>();
    drag->mCamera = engine::RefTo(camera);
    auto* focus = view->AddComponent<CameraFocus>();
    focus->cameraDrag = engine::RefTo(drag);
    // The spot can wait for a camera because the canvas carries this focus; the pop-in test above
    // has no canvas, and there the item shows at once.
    game.Create("Canvas")->AddComponent<CanvasManager>()->focus = engine::RefTo(focus);
    ItemNode* spot = AddSpot(12);
    spot->object().transform().SetPosition({2, -3});
    spot->InitItem(0);
    game.Step();
    int spawned = 0;
    auto listen = ItemNode::OnItemSpawned.Connect([&](ItemNode*) { ++spawned; });

    ItemManager::UnlockItem(12, 0);
    // Loads the picture right away but holds back both the announcement and the activation until
    // the camera is done.
    spot->UpdateItemNode();
    game.Step();
    EXPECT_EQ(spawned, 0);
    EXPECT_FALSE(spot->object().activeSelf());
    EXPECT_EQ(spot->lRenderer->sprite->name, "Item_12");  // ready, not yet shown

    // With no focus area to reach, the camera gives up after its 3 s and the item shows.
    game.StepSeconds(3.1);
    EXPECT_EQ(spawned, 1);
    EXPECT_TRUE(spot->object().activeSelf());
}

TEST_F(ItemSpotTest, TheLastItemOfARoomOpensTheCompleteRoomHalfASecondLater) {
    engine::SceneObject* selector = game.Create("RoomSelector");
    auto* badge = selector->AddComponent<BadgeProbe>();
    auto* popUps = game.Create("PopUps")->AddComponent<PopUpManager>();
    popUps->roomUI = selector->ref();
    selector->SetActive(false);
    game.Step();
    // Items 0 to 98 are owned, so unlocking 99 makes the room complete.
    OwnItems(0, 99);
    ItemNode* spot = AddSpot(99);
    spot->InitItem(0);
    ItemManager::UnlockItem(99, 0);
    spot->UpdateItemNode();

    // 0.45 s is just short of the half second; the next 0.1 s makes 0.55 and passes it.
    game.StepSeconds(0.45);
    EXPECT_TRUE(engine::Analytics::Recorded().empty());
    EXPECT_FALSE(selector->activeSelf());
    game.StepSeconds(0.1);
    EXPECT_TRUE(selector->activeSelf());
    // One call, for room 0, with the window already visible when the badge was told.
    EXPECT_EQ(badge->calls, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(engine::Analytics::Recorded(), (std::vector<engine::AnalyticsEvent>{{"AllItems_Room_0", {}}}));
}

}  // namespace
