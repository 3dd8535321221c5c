/*
 * Picks one of two colours and passes it to every swapper in the list, whatever kind of graphic
 * each one paints.
 */
#include "core/effects/ColorMirrorSwap.h"

#include "engine/assets/FieldBinder.h"

void ColorMirrorSwap::Fields(engine::FieldBinder& f) {
    f("mainColor", mainColor);
    f("secondaryColor", secondaryColor);
    f("swaps", swaps);
}

void ColorMirrorSwap::SetColor(bool isMainColor) {
    const engine::Color color = isMainColor ? mainColor : secondaryColor;
    for (const auto& swap : swaps) {
        if (swap) swap->SetColor(color);
    }
}
