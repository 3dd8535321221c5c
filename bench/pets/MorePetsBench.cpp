// More pets headless, logic only (the null display draws nothing): one frame of a full room with
// all fifteen pets owned, fourteen at their spots, the trip strip refreshing and the name tag
// fading; and one pet purchase from the tap on the buy button until the new pet's card is open.
// Target for the frame: at most 1 ms.
#include <benchmark/benchmark.h>

#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "core/wallet/Inventory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"
#include "rooms/purchase/BFD_NewDog.h"
#include "rooms/status/SceneNameManager.h"
#include "support/Harness.h"

namespace {

constexpr int kRoom = 0;

class RoomWithPets {
public:
    explicit RoomWithPets(int ownedPets) {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
        OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, 5);
        for (int item = 0; item < ItemManager::RoomItemLimit[kRoom]; ++item) ItemManager::UnlockItem(item, kRoom);
        for (int pet = 0; pet < ownedPets; ++pet) ItemManager::UnlockDog(pet, kRoom);
        game.LoadGameScene(kRoom);
        game.StepSeconds(1);
    }
    engine::SceneObject* Find(const char* path) { return game.world().scenes().ActiveScene()->Find(path); }

    test::Harness game;
};

void BM_FrameOfAFullRoomWithItsPetsTheStripAndAFadingTag(benchmark::State& state) {
    RoomWithPets room(15);
    SceneNameManager* tag = SceneNameManager::instance.Get();
    engine::SceneObject* strip = room.Find("MainCanvas/TripStrip/TripSlot0");
    engine::SceneObject* spot = LoadedRoom::Get() ? LoadedRoom::Get()->DogNode->Find("Dog (3)") : nullptr;
    if (!tag || !strip || !spot || !spot->activeSelf()) {
        state.SkipWithError("no name tag, strip or standing pet");
        return;
    }
    for (engine::SceneObject* slot : {strip, room.Find("MainCanvas/TripStrip/TripSlot1"), room.Find("MainCanvas/TripStrip/TripSlot2")})
        if (slot) slot->SetActive(true);
    int frame = 0;
    for (auto _ : state) {
        // A tap every three seconds keeps the tag on show, fading in and out.
        if (frame++ % 180 == 0) {
            tag->SetName(3);
            tag->SetPosition(spot->transform());
        }
        room.game.Step();
    }
}
BENCHMARK(BM_FrameOfAFullRoomWithItsPetsTheStripAndAFadingTag)->Unit(benchmark::kMicrosecond);

void BM_PetPurchaseFromTheTapToTheOpenCard(benchmark::State& state) {
    RoomWithPets room(1);
    engine::SceneObject* card = room.Find("MainCanvas/NewPetReveal/DogCard");
    BFD_NewDog* purchase = room.Find("MainCanvas/NewPetReveal")->GetComponent<BFD_NewDog>();
    if (!card || !purchase) {
        state.SkipWithError("no purchase screen");
        return;
    }
    int frames = 0;
    bool opened = true;
    int pet = 1;
    for (auto _ : state) {
        state.PauseTiming();
        card->SetActive(false);
        // Always one pet left to buy: the last one bought is given back.
        if (pet > 1) OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::DogRoom, room.game.store().GetInt("DogBFDCatalog"), kRoom, 0);
        Inventory::AddGem(8);
        ++pet;
        state.ResumeTiming();
        purchase->BuyDog();
        int frame = 0;
        for (; !card->activeSelf() && frame < 600; ++frame) room.game.Step();
        frames += frame;
        opened = opened && card->activeSelf();
    }
    if (!opened) state.SkipWithError("a purchase did not open its card within ten seconds");
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PetPurchaseFromTheTapToTheOpenCard)->Unit(benchmark::kMillisecond);

}  // namespace
