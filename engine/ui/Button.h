#pragma once

#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

namespace engine {

// Raises onClick on a primary-button click while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
