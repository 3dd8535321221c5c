/*
 * Shows a cat in the loaded room once a stored date has passed and enough trips are made, and pays
 * one coin per tap. Room loads and the app's return check the date; the first tap stores the next
 * one and starts a time limit. The cat goes when its coins run out, the limit passes or a room
 * unloads.
 */
#include "pets/GoldenCat.h"

#include "core/effects/ParticleManager.h"
#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/TrustedClock.h"
#include "engine/time/Time.h"
#include "pets/BoundedDate.h"
#include "rooms/CareAction.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"

namespace {

engine::DateTime Now() { return engine::TrustedTime().Now(); }

}  // namespace

void GoldenCat::Fields(engine::FieldBinder& f) {
    f("GoldenCatDuration", GoldenCatDuration);
    f("RewardCount", RewardCount);
    f("SceneCatObject", SceneCatObject);
    f("GoldenCatKey", GoldenCatKey);
}

void GoldenCat::Start() {
    roomLoaded = RoomController::OnRoomLoaded.Connect([this](RoomObject&) { CheckGoldenCatSpawn(); });
    roomUnloaded = RoomController::OnRoomUnloaded.Connect([this](int room) { RoomUnloadedDisable(room); });
}

void GoldenCat::FixedUpdate() {
    if (OnRush && engine::Time::timeSinceLevelLoad() > TapTimeFinish) {
        OnRush = false;
        DisableCat();
    }
}

void GoldenCat::OnApplicationPause(bool paused) {
    // The date may have passed while the app was in the background.
    if (!paused) CheckGoldenCatSpawn();
}

void GoldenCat::OnPointerClick(engine::PointerEventData&) {
    if (CareAction::Running()) return;
    GiveReward();
}

engine::DateTime GoldenCat::NextAppearance() const {
    // The limit given here is the farthest date ScheduleNextGoldenCat could store at this moment.
    return BoundedDate(GoldenCatKey, Now() + engine::TimeSpan::FromHours(HoursBetween), "GoldenCat");
}

void GoldenCat::CheckGoldenCatSpawn() {
    const engine::DateTime next = NextAppearance();
    // The minimum value stands for no date: this check only starts the wait and shows no cat.
    if (next.IsMinValue()) {
        ScheduleNextGoldenCat();
        return;
    }
    // A cat already out keeps its place and remaining coins when another check runs.
    if (Shown()) return;
    if (next < Now() && OrvoSave::GetInt(OrvoSaveNames::IntKeys::TravelTimes) >= TripsNeeded) {
        RewardCount = Coins;
        EnableCat();
    }
}

void GoldenCat::EnableCat() {
    RoomObject* room = LoadedRoom::Get().Get();
    if (!room || !room->data) {
        DisableCat();
        return;
    }
    const engine::Vec3 at = room->data->GetRandomPointInside(SafeRange);
    object().transform().SetPosition({at.x, at.y});
    // A time limit left from an earlier appearance must not hide this one, and the next tap must
    // count as the first.
    OnRush = false;
    engine::SetShown(SceneCatObject, true);
}

void GoldenCat::GiveReward() {
    if (!Shown() || RewardCount <= 0) return;
    // Only the first tap moves the date, so a cat nobody tapped stays due and can return at the
    // next room load.
    if (!OnRush) {
        ScheduleNextGoldenCat();
        OnRush = true;
        TapTimeFinish = engine::Time::timeSinceLevelLoad() + GoldenCatDuration;
    }
    if (ParticleManager* particles = ParticleManager::instance.Get()) {
        // The callback captures nothing, so paying the coin does not depend on this cat still
        // existing.
        particles->SpawnParticle(particles->transformWorldToCanvas(*SceneCatObject), particles->ParticleSprite(0),
                                 ParticleManager::eParticleTarget::coins, [] { GiveSingleReward(); });
    } else {
        GiveSingleReward();
    }
    if (--RewardCount <= 0) DisableCat();
}

void GoldenCat::GiveSingleReward() {
    Inventory::AddCoins(1);
    SoundManager::Play(eSoundClips::Coin_2);
}

void GoldenCat::RoomUnloadedDisable(int) { DisableCat(); }

void GoldenCat::DisableCat() { engine::SetShown(SceneCatObject, false); }

void GoldenCat::ScheduleNextGoldenCat() {
    DateEvents::UpdateDatePair(GoldenCatKey, Now() + engine::TimeSpan::FromHours(HoursBetween));
}

bool GoldenCat::Shown() const { return SceneCatObject && SceneCatObject->activeSelf(); }
