/*
 * Fits the shared colour swapper to interface images; the base does the painting and gets this
 * class's name as text.
 */
#pragma once

#include "core/effects/GraphicColorSwaper.h"
#include "engine/ui/Image.h"

class ColorSwaperImage : public GraphicColorSwaper<engine::Image> {
public:
    ColorSwaperImage() : GraphicColorSwaper("ColorSwaperImage") {}
    engine::Image* image() const { return Target(); }
    void Fields(engine::FieldBinder& f) override;
};
