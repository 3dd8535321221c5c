#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Math.h"

// Knocks an interface element a few pixels off its place, one random knock per call; whoever
// shakes it (the promo-code field) calls it again and again.
class Shaker : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rTransform;  // its own rectangle
    engine::Vec2 OriginalPosition{0, 0};

    // Up to 5 units from where it was made, in any direction.
    void Shake();

    void Awake() override;
};
