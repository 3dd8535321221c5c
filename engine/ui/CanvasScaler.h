#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace engine {

// Scales a screen-space canvas so that a layout made for the reference resolution fits the
// screen: 0 matches the width, 1 the height, between them a blend in log space.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{540, 960};
    float matchWidthOrHeight = 0.5f;
    void Fields(FieldBinder& fields) override;

    float ScaleFor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
