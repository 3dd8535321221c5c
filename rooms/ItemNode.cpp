#include "rooms/ItemNode.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Random.h"
#include "rooms/ItemManager.h"
#include "rooms/RoomController.h"
#include "rooms/RoomData.h"
#include "rooms/RoomObject.h"

namespace {

void PlaySound(eSoundClips clip) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySound(clip, 1);
}

}  // namespace

void ItemNode::Fields(engine::FieldBinder& f) {
    f("lRenderer", lRenderer);
    f("MainDisabled", MainDisabled);
}

void ItemNode::Hide() {
    if (lRenderer) {
        lRenderer->sprite.reset();
        lRenderer->SetEnabled(false);
    }
    object().SetActive(false);
}

void ItemNode::SetPicture(int room) {
    if (lRenderer) lRenderer->sprite = ItemManager::GetItemSprite(LocalID, room);
}

void ItemNode::InitItem() {
    engine::Ref<RoomObject> current = RoomController::CurrentRoom();
    const int room = current && current->data ? current->data->RoomID : RoomController::CurrentRoomID();
    if (!ItemManager::IsItemUnlocked(LocalID, room)) {
        Hide();
        return;
    }
    if (!MainDisabled && lRenderer) {
        lRenderer->SetEnabled(true);
        SetPicture(room);
    }
    object().SetActive(true);
}

void ItemNode::UpdateItemNode() {
    const int room = RoomController::CurrentRoomID();
    if (!ItemManager::IsItemUnlocked(LocalID, room)) {
        Hide();
        return;
    }
    if (object().activeInHierarchy()) return;
    if (!MainDisabled) SetPicture(room);
    // CAMERA_FLIGHT
    TriggerEnable();
}

void ItemNode::ShowItem(int RoomID) {
    if (!lRenderer) return;
    lRenderer->SetEnabled(true);
    SetPicture(RoomID);
}

void ItemNode::HideItem() {
    if (lRenderer) lRenderer->sprite.reset();
}

void ItemNode::TriggerEnable() {
    if (!MainDisabled && lRenderer) lRenderer->SetEnabled(true);
    OnItemSpawned(this);
    object().SetActive(true);
    PlaySound(engine::Random::Range(0, 10) < 6 ? eSoundClips::Puff_2 : eSoundClips::Puff_1);
    PlaySound(eSoundClips::ITEM_POOF);
    const int quantity = engine::Random::Range(6, 7);
    (void)quantity;  // POOF_BURST
    const int room = RoomController::CurrentRoomID();
    if (ItemManager::GetTotalUnlockedItemsOnRoom(room) == ItemManager::GetTotalItemsOnRoom(room)) {
        StartSequence(ShowFullItemsPopUp(room));
    }
    // ROZIZA_PLACED (room 2, item 49)
}

engine::Sequence ItemNode::ShowFullItemsPopUp(int roomID) {
    co_await engine::Wait(0.5f);
    if (ItemManager::GetTotalUnlockedItemsOnRoom(roomID) != ItemManager::GetTotalItemsOnRoom(roomID)) co_return;
    // CLOSE_ALL_POPUPS
    co_await engine::NextFrame();
    // ROOM_SELECTOR_BADGE
    engine::Analytics::Event("AllItems_Room_" + std::to_string(roomID));
}
