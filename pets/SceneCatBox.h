#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Math.h"

namespace engine {
class Label;
}

// The pet box standing in the room, its price over it as the player's gems out of the price. A
// tap closes the open windows and opens the box's reveal.
class SceneCatBox : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Label> label;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnPointerClick(engine::PointerEventData& data) override;

    void EnableBox();
    void DisableBox();
    void PlaceBox(engine::Vec2 NewPosition);
    void UpdateText();
    // A pet of the older line arrived: the box goes once the room or the line has no pet left to give.
    void UpdateNewCatText(int UnlockedCat);

    // The loaded room still misses a pet of its roster, and the older line has one to give for it.
    static bool HasPetToGive();
};
