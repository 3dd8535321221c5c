#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// Gives the sprite on its object one of its pictures at random when it is made.
class SetRandomSpriteFromList : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> spList;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
};
