#pragma once

#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

namespace engine {

class Graphic;

// An on/off switch: a click flips it; its check graphic shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphicOn;  // the check mark
    Event<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick(PointerEventData& data) override;
    void Fields(FieldBinder& fields) override;
    void OnEnable() override { Show(); }

private:
    void Show();
    bool on = true;
};

}  // namespace engine
