// The room selector and the item album headless, logic only (the null display draws nothing): a
// frame with the selector open while its pet countdown and page alerts run and its pages settle
// after a swipe, and opening the item album of a room of 100 items with both pages drawn.
// Targets: at most 1 ms and 2 ms.
#include <benchmark/benchmark.h>

#include "bench/support/TimeOpening.h"
#include "core/save/DateEvents.h"
#include "core/save/TutorialFlags.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/TrustedClock.h"
#include "rooms/CatTravelController.h"
#include "rooms/ItemManager.h"
#include "support/Harness.h"

namespace {

class RoomHalfFound {
public:
    RoomHalfFound() {
        TutorialFlags::FinishAll();
        for (int item = 0; item < 100; item += 2) ItemManager::UnlockItem(item, 0);
        game.LoadGameScene(0);
        game.StepSeconds(1);
    }
    engine::SceneObject* Find(const char* path) { return game.world().scenes().ActiveScene()->Find(path); }

    test::Harness game;
};

void BM_FrameWithTheRoomSelectorOpenAndItsPetAway(benchmark::State& state) {
    RoomHalfFound room;
    room.game.store().SetInt(CatTravelController::StealingKey(0), 1);
    DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(0), engine::TrustedTime().Now().AddSeconds(3600));
    engine::SceneObject* selector = room.Find("MainCanvas/RoomSelector");
    engine::SceneObject* strip = room.Find("MainCanvas/RoomSelector/RoomPages/Content");
    if (!selector || !strip) {
        state.SkipWithError("no room selector");
        return;
    }
    selector->SetActive(true);
    room.game.Step();
    strip->transform().SetLocalPosition({-350, 0});  // half a swipe: the pages settle while timed
    for (auto _ : state) room.game.Step();
}
BENCHMARK(BM_FrameWithTheRoomSelectorOpenAndItsPetAway)->Unit(benchmark::kMicrosecond);

void BM_OpeningTheItemAlbumOfAHundredItems(benchmark::State& state) {
    RoomHalfFound room;
    engine::SceneObject* album = room.Find("MainCanvas/ItemsLog");
    if (!album) {
        state.SkipWithError("no item album");
        return;
    }
    bench::TimeOpening(state, room.game, *album, [&] { album->SetActive(true); });
}
BENCHMARK(BM_OpeningTheItemAlbumOfAHundredItems)->Unit(benchmark::kMicrosecond);

}  // namespace
