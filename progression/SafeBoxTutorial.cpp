/*
 * Shows a one-time hint at the safe. Enabling the object tests ownership and the stored key, then
 * a coroutine aims the camera and the hand one frame later. A tap or a room unload ends in
 * DisableHand, which hides the hand and drops the room subscription.
 */
#include "progression/SafeBoxTutorial.h"

#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"
#include "rooms/GameHud.h"
#include "rooms/ItemManager.h"
#include "rooms/RoomController.h"
#include "rooms/camera/CameraFocus.h"

void SafeBoxTutorial::OnEnable() {
    engine::PrefStore& prefs = engine::Prefs();
    if (!ItemManager::IsItemUnlocked(kSafeItem, kSafeRoom) || prefs.HasKey(ShownKey)) return;
    // Stored before the sequence starts, so enabling the object again while the hint is still
    // waiting does not start a second one.
    prefs.SetInt(ShownKey, 1);
    StartSequence(PointAtSafe());
}

engine::Sequence SafeBoxTutorial::PointAtSafe() {
    co_await engine::NextFrame();
    // A room shown without the game's canvas (a picture of it) has no hint to show.
    GameHud* hud = GameHud::instance.Get();
    if (!hud) co_return;
    if (CameraFocus* focus = hud->focus.Get()) {
        focus->CallTarget(&object(), [] {});
    } else {
        engine::Log::Warning("SafeBoxTutorial: no camera focus; the camera stays where it is");
    }
    const engine::Vec2 safe = object().transform().position();
    hud->EnableWorldHand({safe.x, safe.y, 0}, 0);
    // Connected only after the hand is requested. The handler ignores the id, so the first room to
    // unload takes the hand down.
    roomUnloaded = RoomController::OnRoomUnloaded.Connect([this](int id) { DisableHandChangeRoom(id); });
}

void SafeBoxTutorial::DisableHand() {
    if (GameHud* hud = GameHud::instance.Get()) hud->DisableWorldHand();
    roomUnloaded.Disconnect();
}

void SafeBoxTutorial::DisableHandChangeRoom(int /*id*/) { DisableHand(); }
