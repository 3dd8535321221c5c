#pragma once

#include <vector>

#include "core/effects/ColorSwaper.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

// Paints a group of images and labels in one of two colours at once.
class ColorMirrorSwap : public engine::Component {
public:
    engine::Color mainColor{1, 1, 1, 1};
    engine::Color secondaryColor{1, 1, 1, 1};
    std::vector<engine::Ref<ColorSwaper>> swaps;  // empty entries are skipped

    void SetColor(bool isMainColor);

    void Fields(engine::FieldBinder& f) override;
};
