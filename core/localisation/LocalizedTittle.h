#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

// A title drawn as a picture, one per language number; languages past the list use the first.
// Chosen once, a second into play.
class LocalizedTittle : public engine::Component {
public:
    engine::Ref<engine::Image> picture;
    std::vector<std::shared_ptr<engine::Sprite>> Tittles;

    void DrawTittle();

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
};
