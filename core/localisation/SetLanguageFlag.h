#pragma once

#include <memory>
#include <vector>

#include "core/localisation/DeviceLanguage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class FieldBinder;
class Image;
}  // namespace engine

// The flag of one device language.
struct languageFlag {
    DeviceLanguage language{};
    std::shared_ptr<engine::Sprite> flag;
    void Fields(engine::FieldBinder& f);
};

// Shows the flag of the current language (English's for one without a flag of its own). Languages
// are matched as the device names them: two Chinese variants need two entries.
class SetLanguageFlag : public engine::Component {
public:
    std::vector<languageFlag> allFlags;
    std::shared_ptr<engine::Sprite> englishFlag;
    engine::Ref<engine::Image> flag;  // the image on this object when unset

    void SetFlag();

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};
