/*
 * Steps through pages of which one is active at a time, with the light of the same index lit.
 * OnEnable and ChangeGame both set `gameShowing` and leave it to ShowPage to wrap the index and
 * bring pages and lights into line.
 */
#include "services/promotion/MoreGames.h"

#include "core/popups/PopUpManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "services/ads/StoreUI.h"

void MoreGames::Fields(engine::FieldBinder& f) {
    f("games", games);
    f("lights", lights);
    f("lightOn", lightOn);
    f("lightOff", lightOff);
}

void MoreGames::OnEnable() {
    engine::Prefs().SetInt(StoreUI::MoreGamesBadgeKey, 0);
    const int count = static_cast<int>(games.size());
    if (count == 0) engine::Log::Warning("MoreGames: the carousel has no pages.");
    if (lights.size() < games.size()) engine::Log::Warning("MoreGames: the carousel has fewer lights than pages.");
    gameShowing = engine::Random::Range(0, count);
    for (std::size_t i = 0; i < lights.size(); ++i) {
        // Lights without a page are switched off: with 3 pages and 5 lights, lights 3 and 4 are
        // hidden.
        if (lights[i]) lights[i]->object().SetActive(i < games.size());
    }
    ShowPage();
    engine::Analytics::Event("MoreGamesOpen");
}

void MoreGames::ChangeGame(int value) {
    gameShowing += value;
    ShowPage();
}

void MoreGames::ShowPage() {
    const int count = static_cast<int>(games.size());
    if (count == 0) return;
    // In C++ the remainder keeps the sign of the dividend, so count is added before the second
    // remainder. With 5 pages, a step back from 0 gives -1, then 4, the last page; a step forward
    // from 4 gives 5, then 0.
    gameShowing = ((gameShowing % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        if (games[i]) games[i]->SetActive(i == gameShowing);
        // There may be fewer lights than pages, so the index is checked against both lists.
        if (i < static_cast<int>(lights.size()) && lights[i]) lights[i]->sprite = i == gameShowing ? lightOn : lightOff;
    }
}

void MoreGames::Back() {
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->Back();
}

void MoreGames::TapInGame(const std::string& value) { engine::Analytics::Event("OpenGame", {{"Game", value}}); }
