#pragma once

#include <vector>

#include "engine/util/Math.h"

// Layout fixes for phones at least twice as tall as wide. The screen sizes they list are kept
// from the scene data but never compared with the screen.
inline std::vector<engine::Vec2> NotchedPhoneSizes() { return {{1125, 2436}}; }

// Whether the screen's height divided by its width, in whole numbers, is at least `ratio`.
bool ScreenAtLeastTimesTallerThanWide(int ratio);
