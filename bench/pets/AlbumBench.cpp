// The pet album headless, logic only (the null display draws nothing): opening the album with
// both its pages drawn, and opening a pet's profile with its dressed figure, each up to the
// frame that shows it. Target: at most 1 ms each.
#include <benchmark/benchmark.h>

#include "bench/support/TimeOpening.h"
#include "core/save/TutorialFlags.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "pets/CatInfoWindow.h"
#include "rooms/ItemManager.h"
#include "support/Harness.h"

namespace {

class RoomWithSevenPets {
public:
    RoomWithSevenPets() {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
        for (int pet = 0; pet < 7; ++pet) ItemManager::UnlockDog(pet, 0);
        game.LoadGameScene(0);
        game.StepSeconds(1);
    }
    engine::SceneObject* Find(const char* path) { return game.world().scenes().ActiveScene()->Find(path); }

    test::Harness game;
};

void BM_OpeningTheAlbumWithBothPagesDrawn(benchmark::State& state) {
    RoomWithSevenPets room;
    engine::SceneObject* album = room.Find("MainCanvas/CatLog");
    if (!album) {
        state.SkipWithError("no album");
        return;
    }
    bench::TimeOpening(state, room.game, *album, [&] { album->SetActive(true); });
}
BENCHMARK(BM_OpeningTheAlbumWithBothPagesDrawn)->Unit(benchmark::kMicrosecond);

void BM_OpeningAProfileWithItsDressedFigure(benchmark::State& state) {
    RoomWithSevenPets room;
    engine::SceneObject* profile = room.Find("MainCanvas/CatInfo");
    CatInfoWindow* window = profile ? profile->GetComponent<CatInfoWindow>() : nullptr;
    if (!window) {
        state.SkipWithError("no profile");
        return;
    }
    int pet = 0;
    bench::TimeOpening(state, room.game, *profile, [&] { window->CallInfo(pet++ % 7); });
}
BENCHMARK(BM_OpeningAProfileWithItsDressedFigure)->Unit(benchmark::kMicrosecond);

}  // namespace
