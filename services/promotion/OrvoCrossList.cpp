#include "services/promotion/OrvoCrossList.h"

#include "engine/assets/FieldBinder.h"
#include "services/promotion/CrossPromotionState.h"
#include "services/promotion/OrvoCrossGameObject.h"

void OrvoCrossList::Fields(engine::FieldBinder& f) { f("items", items); }

void OrvoCrossList::Awake() {
    Listen(CrossPromotionState::SuccessGamesEvent, [this](const OrvoGameArray& games) { HandleGames(games); });
}

void OrvoCrossList::OnEnable() { HandleGames(CrossPromotionState::games()); }

void OrvoCrossList::HandleGames(const OrvoGameArray& games) {
    if (!games) return;
    for (std::size_t i = 0; i < items.size() && i < games->size(); ++i) {
        if (items[i]) items[i]->SetGame(games->at(i));
    }
}
