#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// Fetches the maker's games list when the game starts without a valid one, and shows the panel
// of promotion banners on request. Lives for the whole run.
class OrvoCrossActions : public engine::Component {
public:
    // The first one created.
    static inline engine::Ref<OrvoCrossActions> instance;

    bool downloadOnEnable = false;
    engine::Ref<engine::SceneObject> crossPromoBanners;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    // Asks the server for the list; the reply reaches CrossPromotionState.
    void GetGames();
    void ShowCrossPromo();
};
