#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// The room selector window, as the pop-up manager keeps it.
class RoomSelectorUI : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;

    // What the page after the last room shows.
    std::shared_ptr<engine::Sprite> ComingSoonSprite;
};
