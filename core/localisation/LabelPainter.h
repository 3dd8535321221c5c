#pragma once

#include <string>

namespace engine {
class Label;
}

// How the bound labels redraw: the current language's font and the label's material of its pack
// first, then the text (which then keeps that font).
class LabelPainter {
public:
    static void Paint(engine::Label& label, int MaterialId, std::string text);
};
