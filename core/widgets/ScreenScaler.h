#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

// Scales an interface group for a screen at least twice as tall as wide.
class ScreenScaler : public engine::Component {
public:
    std::vector<engine::Vec2> FixedScreenSizes{{1125, 2436}, {1440, 2880}};
    std::vector<float> Scales;  // may be empty: then nothing changes

    // Whether the screen is taller than wide, in whole numbers of its width.
    bool isIphoneXType() const;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
};
