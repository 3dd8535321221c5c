#pragma once

#include "engine/ui/CanvasGroup.h"

// Shows a group of controls, or makes it invisible and lets taps through it; none does nothing.
inline void ShowGroup(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}
