#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "core/effects/TimedCycle.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

// Steps interface images (and a room sprite) through their pictures, one every `timeLength`
// seconds.
class ChangeSpriteOverTime : public TimedCycle {
public:
    std::vector<engine::Ref<engine::Image>> img;
    engine::Ref<engine::SpriteRenderer> spInGame;  // may be none
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void Update() override;
};
