/*
 * Shows or hides one item spot according to the store. InitItem settles it quietly at room load;
 * UpdateItemNode handles a new item by preparing its picture, handing the arrival call to a camera
 * and letting TriggerEnable make the entrance. TriggerEnable also checks whether the room is now
 * complete and, if so, starts the sequence that opens the room selector. LocalID must be set
 * before any of this, since each lookup uses it.
 */
#include "rooms/ItemNode.h"

#include <functional>
#include <string>

#include "core/effects/GameEmmiterController.h"
#include "core/popups/IItemsBadge.h"
#include "core/popups/PopUpManager.h"
#include "core/sound/SoundManager.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"

void ItemNode::Fields(engine::FieldBinder& f) {
    f("lRenderer", lRenderer);
    f("MainDisabled", MainDisabled);
}

void ItemNode::Hide() {
    if (lRenderer) {
        // Letting go of the sprite as well means a hidden spot holds no picture; SetPicture loads
        // it again when the spot is shown.
        lRenderer->sprite.reset();
        lRenderer->SetEnabled(false);
    }
    object().SetActive(false);
}

void ItemNode::SetPicture(int room) {
    if (lRenderer) lRenderer->sprite = ItemManager::GetItemSprite(LocalID, room);
}

void ItemNode::InitItem(int room) {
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
    const int room = LoadedRoom::ID();
    if (!ItemManager::IsItemUnlocked(LocalID, room)) {
        Hide();
        return;
    }
    // An active object is the sign that the item was shown before, so calling this for a spot on
    // show does not replay the entrance.
    if (object().activeInHierarchy()) return;
    // Set while the spot is still hidden, so that on arrival the renderer only has to be switched
    // on.
    if (!MainDisabled) SetPicture(room);
    // The spot may go with its room before the camera arrives.
    std::function<void()> arrived = [spot = self<ItemNode>()] {
        if (spot) spot->TriggerEnable();
    };
    // The function is passed by reference: a listener that takes it leaves `arrived` empty, and
    // that is how the next line knows a camera is on its way. If it is still full, the entrance
    // happens here instead.
    OnCameraCalled(object(), arrived);
    if (!arrived) return;
    engine::Log::Warning("ItemNode " + std::to_string(LocalID) + ": no camera focus to fly here; the item pops in at once");
    TriggerEnable();
}

// Shows the picture without asking who owns the item, and leaves the spot object's active state
// alone.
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
    // Draws of 0 to 5 out of ten give Puff_2, so it plays about six times in ten.
    SoundManager::Play(engine::Random::Range(0, 10) < 6 ? eSoundClips::Puff_2 : eSoundClips::Puff_1);
    SoundManager::Play(eSoundClips::ITEM_POOF);
    const int quantity = engine::Random::Range(6, 7);
    if (GameEmmiterController* bursts = GameEmmiterController::instance.Get()) {
        bursts->EmmitAtPosition(eEmitterType::Poof, object().transform().position(), quantity);
    }
    const int room = LoadedRoom::ID();
    if (ItemManager::GetTotalUnlockedItemsOnRoom(room) == ItemManager::GetTotalItemsOnRoom(room)) {
        StartSequence(ShowFullItemsPopUp(room));
    }
}

engine::Sequence ItemNode::ShowFullItemsPopUp(int roomID) {
    co_await engine::Wait(0.5f);
    // Counted again because half a second has passed since TriggerEnable compared them.
    if (ItemManager::GetTotalUnlockedItemsOnRoom(roomID) != ItemManager::GetTotalItemsOnRoom(roomID)) co_return;
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->CloseAll(-1);
    co_await engine::NextFrame();
    // Fetched anew after the frame's wait, as the manager may have gone in the meantime.
    PopUpManager* popUps = PopUpManager::instance.Get();
    if (engine::SceneObject* selector = popUps ? popUps->roomUI.Get() : nullptr) {
        popUps->OpenPopUp(selector);
        if (auto* badge = selector->GetComponent<IItemsBadge>()) badge->TotalItemsBFD(roomID);
    }
    // Sent even when there was no selector to open; room 2 gives "AllItems_Room_2".
    engine::Analytics::Event("AllItems_Room_" + std::to_string(roomID));
}
