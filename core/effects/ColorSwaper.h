#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

// Something that takes one of two colours when its owner switches look (the room selector's
// controls in the main or the secondary colour).
class ColorSwaper : public engine::Component {
public:
    virtual void SetColor(engine::Color iColor) = 0;
};
