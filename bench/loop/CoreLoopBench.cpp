// The core loop headless, logic only (the null display draws nothing): one frame of a full room, with
// a trip or a petting running, and one whole trip from the send to the end of the reveal. Target for
// a frame: at most 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "pets/CatInteraction.h"
#include "pets/CatInteractionUI.h"
#include "rooms/BFDManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "support/Harness.h"

namespace {

constexpr int kRoom = 0;

// A returning player in room 0 with the game scene loaded; `ownedItems` of the room's items owned
// and every pet of the room bought.
class GameInRoom {
public:
    explicit GameInRoom(int ownedItems) {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
        OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, 10);  // past the first trips, which send at a tap
        for (int item = 0; item < ownedItems; ++item) ItemManager::UnlockItem(item, kRoom);
        for (int pet = 0; pet <= Doggo::MaxDogID; ++pet) ItemManager::UnlockDog(pet, kRoom);
        game.LoadGameScene(kRoom);
        game.StepSeconds(3);  // past the first frame's fades and the taps-too-early second
    }

    bool Ready() const { return Doggo::instance && BFDManager::instance && LoadedRoom::ID() == kRoom; }
    // Sends the active pet; false when it could not go.
    bool Send() {
        Doggo::instance->SendToSteal();
        game.Step();
        return CatTravelController::CatIsBack() == false && game.store().GetInt(OutKey()) == 1;
    }
    // Waits the trip out, taps the pet and steps until the reveal has ended.
    bool Collect() {
        game.Advance((CatTravelController::ReturnDate() - game.trustedClock().Now()).TotalSeconds() + 1);
        game.StepSeconds(1.5);  // the countdown notices, the pet comes back through the portal
        Doggo::instance->OnTap();
        for (int frame = 0; frame < 60 * 20 && (BFDManager::instance->Revealing() || game.store().GetInt(OutKey()) == 1);
             ++frame)
            game.Step();
        return game.store().GetInt(OutKey()) == 0;
    }

    test::Harness game;

private:
    static std::string OutKey() { return "IsStealingAtRoom_" + std::to_string(kRoom); }
};

void BM_FrameOfAFullRoomWithATripRunning(benchmark::State& state) {
    GameInRoom room(ItemManager::RoomItemLimit[kRoom]);
    if (!room.Ready() || !room.Send()) {
        state.SkipWithError("the room did not load or the pet did not go");
        return;
    }
    room.game.Step(10);
    for (auto _ : state) room.game.Step();
}
BENCHMARK(BM_FrameOfAFullRoomWithATripRunning)->Unit(benchmark::kMicrosecond);

// A finger held on the pet strokes it all along; each petting lasts five seconds, and a new one
// starts (untimed) when it ends.
void BM_FrameOfAFullRoomWithAPettingRunning(benchmark::State& state) {
    GameInRoom room(ItemManager::RoomItemLimit[kRoom]);
    if (!room.Ready() || !CatInteraction::instance || !engine::Camera::main()) {
        state.SkipWithError("the room did not load or has no care window");
        return;
    }
    Doggo& pet = *Doggo::instance;
    const engine::Vec2 onPet = engine::Camera::main()->WorldToScreenPoint(pet.object().transform().position());
    engine::Input::InjectPointer(engine::PointerPhase::Move, onPet);
    engine::Input::InjectPointer(engine::PointerPhase::Down, onPet);
    room.game.Step();
    int pettings = 0;
    for (auto _ : state) {
        if (!CatInteractionUI::checkMouseDown) {
            state.PauseTiming();
            pet.CallMoodAction(2);
            ++pettings;
            state.ResumeTiming();
        }
        room.game.Step();
    }
    state.counters["pettings"] = pettings;
    state.counters["happyness"] = room.game.store().GetInt("HappyLevelRoom_" + std::to_string(kRoom));
}
BENCHMARK(BM_FrameOfAFullRoomWithAPettingRunning)->Unit(benchmark::kMicrosecond);

void BM_SendAndCollectOneTrip(benchmark::State& state) {
    GameInRoom room(0);
    if (!room.Ready()) {
        state.SkipWithError("the game scene has no room, pet or reveal");
        return;
    }
    for (auto _ : state) {
        if (!room.Send() || !room.Collect()) {
            state.SkipWithError("the trip did not go and come back");
            return;
        }
    }
    state.counters["trips"] = static_cast<double>(CatTravelController::TravelCount());
}
BENCHMARK(BM_SendAndCollectOneTrip)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
