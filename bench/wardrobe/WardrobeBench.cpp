// The wardrobe headless, logic only (the null display draws nothing): dressing one pet figure in
// four wearables, one frame with the wardrobe open on a full page of twelve, and one redraw of that
// page (its pictures read again, as every getter does). Targets: 0.2 ms, 1 ms and 2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/SceneList.h"
#include "core/save/TutorialFlags.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "progression/wardrobe/BoutiqueLogPage.h"
#include "progression/wardrobe/BoutiqueWindow.h"
#include "rooms/CatData.h"
#include "rooms/CatManager.h"
#include "rooms/DressUnicorn.h"
#include "rooms/wardrobe/BoutiqueManager.h"
#include "support/Harness.h"

namespace {

void WearOneOfEach(int wearer) {
    for (eBoutiqueTypes kind : kBoutiqueTypes) BoutiqueManager::SetCatWear(kind, wearer, 1);
}

void BM_DressOnePetFigureInFourWearables(benchmark::State& state) {
    test::Harness game;
    engine::SceneObject* rig = game.Instantiate("Prefabs/Pets/UnicornFigure");
    const std::shared_ptr<CatData> pet = CatManager::GetCat(5, 2);
    if (!rig || !pet) return state.SkipWithError("no pet figure");
    DressUnicorn& figure = *rig->GetComponent<DressUnicorn>();
    WearOneOfEach(BoutiqueManager::WearerID(5, 2));
    for (auto _ : state) benchmark::DoNotOptimize(figure.FillData(*pet, 5, 2));
}
BENCHMARK(BM_DressOnePetFigureInFourWearables)->Unit(benchmark::kMicrosecond);

// The game in room 2 with the wardrobe open, its shop view filled to twelve wearables.
class OpenWardrobe {
public:
    OpenWardrobe() {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
        WearOneOfEach(BoutiqueManager::WearerID(0, 2));
        app::SceneList::Register(game.world().scenes());
        game.world().scenes().LoadScene(app::SceneList::kGame);
        game.StepSeconds(1);
        game.world().scenes().ActiveScene()->Find("MainCanvas/Boutique")->SetActive(true);
        game.StepSeconds(0.5);
        window = dynamic_cast<BoutiqueWindow*>(BoutiqueShelf::instance.Get());
        if (!window) return;
        const auto horns = window->shopBoutiqueObjects;
        window->shopBoutiqueObjects.clear();
        for (int i = 0; i < BoutiqueLogPage::totalSlots; ++i) window->shopBoutiqueObjects.push_back(horns[i % horns.size()]);
        page = window->pagesShop.front().Get();
        if (page) page->DrawItems();
    }

    test::Harness game;
    BoutiqueWindow* window = nullptr;
    BoutiqueLogPage* page = nullptr;
};

void BM_FrameWithTheWardrobeOpenOnAFullPage(benchmark::State& state) {
    OpenWardrobe open;
    if (!open.page) return state.SkipWithError("the wardrobe did not open");
    for (auto _ : state) open.game.Step();
}
BENCHMARK(BM_FrameWithTheWardrobeOpenOnAFullPage)->Unit(benchmark::kMicrosecond);

void BM_RedrawOneFullGridPage(benchmark::State& state) {
    OpenWardrobe open;
    if (!open.page) return state.SkipWithError("the wardrobe did not open");
    for (auto _ : state) open.page->DrawItems();
}
BENCHMARK(BM_RedrawOneFullGridPage)->Unit(benchmark::kMicrosecond);

}  // namespace
