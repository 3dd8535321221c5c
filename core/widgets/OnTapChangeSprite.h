#pragma once

#include <memory>
#include <vector>

#include "core/widgets/ScaleTweener.h"
#include "engine/calls/SceneCall.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

// A room sprite that changes to its next picture with a little bounce on each tap.
class OnTapChangeSprite : public engine::Component, public engine::IPointerClickHandler {
public:
    std::vector<std::shared_ptr<engine::Sprite>> allSprites;
    float waitBetweenTaps = 0.25f;
    engine::Ref<engine::SpriteRenderer> mainSprite;  // the one on this object when unset
    engine::Ref<ScaleTweener> bounce;                // the one on this object when unset
    std::vector<engine::SceneCall> OnTap;
    float lastTap = -50;
    int step = 0;

    void OnPointerClick(engine::PointerEventData& data) override;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
};
