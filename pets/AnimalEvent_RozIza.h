#pragma once

#include "engine/ui/PointerHandlers.h"
#include "pets/AnimalEvent.h"

// The gem dog as a visiting animal: a tap shows the gem dog's reward window.
class AnimalEvent_RozIza : public AnimalEvent, public engine::IPointerClickHandler {
public:
    void Spawn(AnimalEventNode& node) override;
    void Despawn() override;
    void OnTap() override;
    void Destroy() override;
    void OnPointerClick(engine::PointerEventData& data) override;
};
