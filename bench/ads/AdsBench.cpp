// The ads and the reminders, logic only. Scheduling the whole set of reminders with three pets
// out, on the recording notification service: at most 0.2 ms. A frame of the full room on a trip
// with the ads gateway, the angel's check and the open store's pages and video button polling: at
// most 1 ms, and at most 50 µs more than the same frame without them.
#include <benchmark/benchmark.h>

#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"
#include "rooms/GameHud.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "services/ads/OrvoAds.h"
#include "services/notifications/NotificationController.h"
#include "support/Harness.h"

namespace {

void BM_SchedulingTheRemindersWithThreePetsOut(benchmark::State& state) {
    test::Harness game;
    auto* controller = game.Create("Notifications")->AddComponent<NotificationController>();
    for (int room = 0; room < 3; ++room) {
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(room), game.trustedClock().Now().AddSeconds(600 + room));
    }
    for (auto _ : state) controller->CreateNotifications();
}
BENCHMARK(BM_SchedulingTheRemindersWithThreePetsOut)->Unit(benchmark::kMicrosecond);

// Room 0 with every item and pet owned, twelve trips behind the player and the pet out on a trip,
// the same frame three times: without the "Ads" object (the gateway, the angel's check) and the
// angel, the store closed (with:0); with them, the store closed (with:1); with them and the store
// open on its pages with its video button polling (with:2). The differences are what the ads and
// the store add to the frame.
void BM_FrameOfAFullRoomOnATrip(benchmark::State& state) {
    const bool withAds = state.range(0) >= 1;
    const bool withStore = state.range(0) == 2;
    test::Harness game;
    TutorialFlags::FinishTutorial();
    TutorialFlags::FinishSecondTutorial();
    TutorialFlags::FinishThirdTutorial();
    OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, 12);
    for (int item = 0; item < ItemManager::RoomItemLimit[0]; ++item) ItemManager::UnlockItem(item, 0);
    for (int pet = 0; pet <= Doggo::MaxDogID; ++pet) ItemManager::UnlockDog(pet, 0);
    game.LoadGameScene(0);
    game.StepSeconds(3);
    engine::Scene* scene = game.world().scenes().ActiveScene();
    engine::SceneObject* ads = scene ? scene->Find("Ads") : nullptr;
    engine::SceneObject* angel = scene ? scene->Find("AdAngel") : nullptr;
    if (LoadedRoom::ID() != 0 || !OrvoAds::instance || !GameHud::instance || !Doggo::instance || !ads || !angel) {
        state.SkipWithError("the room, the pet, the ads or the HUD did not load");
        return;
    }
    Doggo::instance->SendToSteal();
    game.Step();
    if (CatTravelController::CatIsBack() || game.store().GetInt(CatTravelController::StealingKey(0)) != 1) {
        state.SkipWithError("the pet did not go");
        return;
    }
    if (!withAds) {
        ads->SetActive(false);
        angel->SetActive(false);
    }
    if (withStore) GameHud::instance->EnableStore();
    game.StepSeconds(1);
    for (auto _ : state) game.Step();
}
BENCHMARK(BM_FrameOfAFullRoomOnATrip)->ArgName("with")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
