/*
 * Spreads the held games list over the entries and the banner. OnEnable takes a list that is
 * already there, and the subscription made in Awake takes one that arrives later.
 */
#include "services/promotion/OrvoCrossList.h"

#include "engine/assets/FieldBinder.h"
#include "services/promotion/CrossPromotionState.h"
#include "services/promotion/OrvoCrossGameBanner.h"
#include "services/promotion/OrvoCrossGameObject.h"

void OrvoCrossList::Fields(engine::FieldBinder& f) {
    f("items", items);
    f("banner", banner);
}

void OrvoCrossList::Awake() {
    Listen(CrossPromotionState::SuccessGamesEvent, [this](const OrvoGameArray& games) { HandleGames(games); });
}

void OrvoCrossList::OnEnable() { HandleGames(CrossPromotionState::games()); }

void OrvoCrossList::HandleGames(const OrvoGameArray& games) {
    // A null list means that none is held, and the entries keep what they show.
    if (!games) return;
    if (banner && !games->empty()) banner->SetGame(games->front());
    // Stops at the shorter of the two, so surplus entries are left unchanged.
    for (std::size_t i = 0; i < items.size() && i < games->size(); ++i) {
        if (items[i]) items[i]->SetGame(games->at(i));
    }
}
