// The interface kit headless, logic only (the null display draws nothing): one frame with the store
// open (its daily slot taken, so its seven tiles show and its countdown runs) over a full room with
// twenty coins lying. Target: at most 0.3 ms.
#include <benchmark/benchmark.h>

#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "core/widgets/UITimer.h"
#include "rooms/Doggo.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "rooms/coins/SceneCoin.h"
#include "rooms/coins/SceneCoinController.h"
#include "shell/CanvasManager.h"
#include "support/Harness.h"

namespace {

constexpr int kRoom = 0;

int LyingCoins() {
    int lying = 0;
    for (const auto& coin : SceneCoinController::Coins()) lying += coin && coin->object().activeSelf();
    return lying;
}

void BM_FrameOfTheOpenStoreOverAFullRoomWithTwentyCoins(benchmark::State& state) {
    test::Harness game;
    TutorialFlags::FinishTutorial();
    TutorialFlags::FinishSecondTutorial();
    TutorialFlags::FinishThirdTutorial();
    OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, 10);
    for (int item = 0; item < ItemManager::RoomItemLimit[kRoom]; ++item) ItemManager::UnlockItem(item, kRoom);
    game.LoadGameScene(kRoom);
    game.StepSeconds(3);
    RoomObject* room = LoadedRoom::Get().Get();
    SceneCoinController* pool = SceneCoinController::instance.Get();
    if (!room || !pool || !Doggo::instance) {
        state.SkipWithError("the room or the coin pool did not load");
        return;
    }
    for (int coin = 0; coin < 20; ++coin) {
        const auto& node = room->SafeNodes[static_cast<std::size_t>(coin) % room->SafeNodes.size()];
        pool->SpawnCoinAtPosition(node->transform().position() + engine::Vec2{0.1f * coin, 0}, 5);
    }
    if (!CanvasManager::instance) return state.SkipWithError("no main canvas");
    CanvasManager::instance->EnableStore();
    game.StepSeconds(1);
    if (!game.Tap("DailyReward")) return state.SkipWithError("no daily reward slot");
    game.StepSeconds(3);  // the gem icon lands; the slot counts to tomorrow
    if (LyingCoins() != 20) return state.SkipWithError("the coins did not lie in the room");
    for (auto _ : state) game.Step();
}
BENCHMARK(BM_FrameOfTheOpenStoreOverAFullRoomWithTwentyCoins)->Unit(benchmark::kMicrosecond);

}  // namespace
