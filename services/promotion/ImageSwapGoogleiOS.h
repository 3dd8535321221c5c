#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

// A store badge in colour or in grey: coloured for an Amazon build or when asked, grey otherwise.
class ImageSwapGoogleiOS : public engine::Component {
public:
    engine::Ref<engine::Image> img;
    std::shared_ptr<engine::Sprite> google;
    std::shared_ptr<engine::Sprite> googleGray;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    // True shows the colour; false repeats the choice by the build's store.
    void SetGoogleColor(bool value);
};
