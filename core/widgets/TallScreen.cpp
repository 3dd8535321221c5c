/*
 * Tests the screen's shape by whole-number division.
 */
#include "core/widgets/TallScreen.h"

#include "engine/render/Screen.h"

bool ScreenAtLeastTimesTallerThanWide(int ratio) {
    const int width = engine::Screen::width();
    // 1125 by 2436 gives 2, so a ratio of 2 passes and 3 fails; a zero width never reaches the
    // division.
    return width > 0 && engine::Screen::height() / width >= ratio;
}
