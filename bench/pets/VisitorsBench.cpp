// The daily visitors headless, logic only (the null display draws nothing): one frame of a full
// room with the gem dog and the golden pet shown, and one free chest from its tap until the last
// coin icon has paid. Target for the frame: at most 1 ms.
#include <benchmark/benchmark.h>


#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "core/wallet/Inventory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/EventSystem.h"
#include "pets/RozIzaUI.h"
#include "rooms/ItemManager.h"
#include "rooms/RoomController.h"
#include "support/Harness.h"

namespace {

constexpr int kRoom = 0;

// A player in a full room 0 with the gem dog waiting and, when `goldenPet`, the golden pet too
// (after its sixteen trips).
class RoomWithVisitors {
public:
    explicit RoomWithVisitors(bool goldenPet) {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
        OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, 5);  // no bubble opening the window
        for (int item = 0; item < ItemManager::RoomItemLimit[kRoom]; ++item) ItemManager::UnlockItem(item, kRoom);
        game.LoadGameScene(kRoom);
        game.StepSeconds(1);
        if (goldenPet) {
            OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, 16);
            DateEvents::UpdateDatePair("NEXTGOLDENCAT", engine::TrustedTime().Now().AddSeconds(-60));
            RoomController::LoadRoom(kRoom);
            game.StepSeconds(2);
        }
    }

    engine::SceneObject* Find(const char* path) { return game.world().scenes().ActiveScene()->Find(path); }
    bool Shown(const char* path) {
        engine::SceneObject* found = Find(path);
        return found && found->activeSelf();
    }

    test::Harness game;
};

void BM_FrameOfAFullRoomWithTheGemDogAndTheGoldenPetShown(benchmark::State& state) {
    RoomWithVisitors room(true);
    if (!room.Shown("RozIza") || !room.Shown("GoldenCat/Figure")) {
        state.SkipWithError("the gem dog or the golden pet is not in the room");
        return;
    }
    for (auto _ : state) room.game.Step();
}
BENCHMARK(BM_FrameOfAFullRoomWithTheGemDogAndTheGoldenPetShown)->Unit(benchmark::kMicrosecond);

void BM_FreeChestFromTheTapToTheLastCoin(benchmark::State& state) {
    RoomWithVisitors room(false);
    engine::SceneObject* gemDog = room.Find("RozIza");
    engine::SceneObject* chest = room.Find("MainCanvas/RozIzaWindow/NormalChest");
    if (!gemDog || !chest) {
        state.SkipWithError("no gem dog or no chest");
        return;
    }
    int payments = 0;
    const auto paid = Inventory::CoinCountChanged.Connect([&](int) { ++payments; });
    int frames = 0;
    bool allPaid = true;
    for (auto _ : state) {
        state.PauseTiming();
        RozIzaUI::ResetSales();
        engine::EventSystem::Tap(*gemDog);
        room.game.StepSeconds(0.5);  // the window has grown in
        payments = 0;
        state.ResumeTiming();
        engine::EventSystem::Tap(*chest);
        for (int frame = 0; payments < RozIzaUI::ChestIcons && frame < 600; ++frame) {
            room.game.Step();
            ++frames;
        }
        allPaid = allPaid && payments == RozIzaUI::ChestIcons;
    }
    if (!allPaid) state.SkipWithError("a chest did not pay all its icons within ten seconds");
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FreeChestFromTheTapToTheLastCoin)->Unit(benchmark::kMillisecond);

}  // namespace
