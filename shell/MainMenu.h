#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// The main menu's buttons: the main windows and the privacy page.
class MainMenu : public engine::Component {
public:
    engine::Ref<engine::SceneObject> facebookGo;
    engine::Ref<engine::SceneObject> twitterGo;
    engine::Ref<engine::SceneObject> moreGamesGo;

    void Fields(engine::FieldBinder& f) override;

    // 0 the pet album, 1 the item album, 2 the store, 3 the room selector, 4 the pet box's reveal;
    // anything else nothing.
    void TriggerMenu(int ButtonCall);
    void GoToPrivacyPolicy();

private:
    void OpenPetBox();
};
