#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

// A store button that trades coins and gems at the fixed amounts set on its scene object. It is
// greyed out while the balance cannot pay, asks the yes/no dialog first ("Are you sure?", in English
// as there is no text row for it), and pays out only what a payment made good.
class ExchangeButton : public engine::Component {
public:
    int coins = 0;
    int feathers = 0;  // gems
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> _button;

    // The button set on the scene object, else the one on this object (kept once found).
    engine::Button* button();
    // Interactable and fully shown exactly while the balance in hand covers the price.
    void Refresh();
    // The dialog's yes: pays the price, then what it buys.
    virtual void OnConfirmation() = 0;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void FixedUpdate() override;

protected:
    virtual bool CanPay() const = 0;
    // Asks the yes/no dialog before the trade; a no does nothing.
    void Ask();
};
