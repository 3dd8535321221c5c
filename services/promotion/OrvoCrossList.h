#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/promotion/OrvoGame.h"

class OrvoCrossGameObject;

// The list of the maker's games: entry i shows game i, while both exist.
class OrvoCrossList : public engine::Component {
public:
    std::vector<engine::Ref<OrvoCrossGameObject>> items;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;

    void HandleGames(const OrvoGameArray& games);
};
