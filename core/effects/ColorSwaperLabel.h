/*
 * Fits the shared colour swapper to text labels; the base does the painting and gets this class's
 * name as text.
 */
#pragma once

#include "core/effects/GraphicColorSwaper.h"
#include "engine/ui/Label.h"

class ColorSwaperLabel : public GraphicColorSwaper<engine::Label> {
public:
    ColorSwaperLabel() : GraphicColorSwaper("ColorSwaperLabel") {}
    engine::Label* label() const { return Target(); }
    void Fields(engine::FieldBinder& f) override;
};
