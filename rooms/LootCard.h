#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

// The card the returned pet holds up: the picture of its find and, once the tutorial's first trip
// is over, the find's text with the share buttons under it. The card grows with its text, so a
// long text in any language stays on the card. The text and the buttons hang from the card's top,
// the card grows upwards from its bottom edge.
class LootCard : public engine::Component {
public:
    engine::Ref<engine::RectTransform> card;  // this object's when none
    engine::Ref<engine::Label> text;
    std::vector<engine::Ref<engine::RectTransform>> buttons;
    float minHeight = 220;  // the card with the picture only
    float gap = 6;          // between the text and the buttons
    float margin = 10;      // under the buttons

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    // Sizes the text to its lines, puts the buttons under it and the card around both.
    void Fit();
};
