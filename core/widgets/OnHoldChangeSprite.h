#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// A room sprite that shows another picture while it is held.
class OnHoldChangeSprite : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spRenderer;
    std::shared_ptr<engine::Sprite> idle;
    std::shared_ptr<engine::Sprite> hold;

    void isHolding(bool value);

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
};
