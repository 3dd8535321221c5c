#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// The base of the interface's controls: interactable (also through canvas groups above), with
// a target graphic tinted while pressed and when not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // this object's graphic when none
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable itself, enabled and active, and every canvas group above allows it.
    bool IsInteractable() const;
    void Fields(FieldBinder& fields) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    Graphic* graphic() const;

private:
    bool pressed = false;
};

}  // namespace engine
