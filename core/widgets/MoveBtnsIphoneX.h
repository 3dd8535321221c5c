#pragma once

#include <vector>

#include "core/widgets/TallScreen.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

// Kept for the scene data of other platforms: here it moves no button.
class MoveBtnsIphoneX : public engine::Component {
public:
    std::vector<engine::Vec2> FixedScreenSizes = NotchedPhoneSizes();
    std::vector<float> offsetVale;
    bool vertical = true;

    bool isIphoneXType() const { return false; }

    void Fields(engine::FieldBinder& f) override;
};
