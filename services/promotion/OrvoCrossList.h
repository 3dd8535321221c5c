#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/promotion/OrvoGame.h"

class OrvoCrossGameBanner;
class OrvoCrossGameObject;

// The list of the maker's games: entry i shows game i, while both exist; the banner, when set,
// shows the first game.
class OrvoCrossList : public engine::Component {
public:
    std::vector<engine::Ref<OrvoCrossGameObject>> items;
    engine::Ref<OrvoCrossGameBanner> banner;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;

    void HandleGames(const OrvoGameArray& games);
};
