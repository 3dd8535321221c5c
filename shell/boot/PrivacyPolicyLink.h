#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class SplashSceneLoader;

namespace engine {
class Button;
}

// The splash's privacy-policy link: a click on its button opens the page through the loader.
class PrivacyPolicyLink : public engine::Component {
public:
    engine::Ref<SplashSceneLoader> loader;
    engine::Ref<engine::Button> button;  // this object's when not set

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
};
