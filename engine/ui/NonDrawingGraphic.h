#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A tap target that draws nothing (a full-screen catcher, a blocker).
class NonDrawingGraphic : public Graphic {
public:
    void DrawGraphic(const DrawContext&, float) override {}
};

}  // namespace engine
