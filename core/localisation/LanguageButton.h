#pragma once

#include "core/localisation/DeviceLanguage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

class AnimatedButton;
namespace engine {
class Image;
}

// One language of the language choice: tapping it selects the language; it shows itself active
// while its language is the current one.
class LanguageButton : public engine::Component {
public:
    DeviceLanguage language{};
    engine::Ref<AnimatedButton> button;
    engine::Ref<engine::Image> flag;  // the image on this object when unset
    engine::Color notActive{1, 1, 1, 1};
    engine::Color isActive{1, 1, 1, 1};

    void DrawLanguage();
    void OnTap();

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};
