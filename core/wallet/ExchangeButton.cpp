/*
 * Keeps an exchange button's look in step with the balance and puts a confirmation between the
 * click and the trade. Refresh polls CanPay on enable and on every fixed step, while Ask hands
 * OnConfirmation to the shared dialog as its yes; the subclass supplies both.
 */
#include "core/wallet/ExchangeButton.h"

#include "core/popups/GenericConfirmation.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/util/Log.h"

namespace {
constexpr float kUnaffordableAlpha = 0.8f;
constexpr const char* kQuestion = "Are you sure?";
}

void ExchangeButton::Fields(engine::FieldBinder& f) {
    f("coins", coins);
    f("feathers", feathers);
    f("group", group);
    f("_button", _button);
}

engine::Button* ExchangeButton::button() {
    // A failed lookup is not remembered, so it is tried again at the next Refresh.
    if (!_button) _button = engine::RefTo(object().GetComponent<engine::Button>());
    return _button.Get();
}

void ExchangeButton::Refresh() {
    const bool affordable = CanPay();
    if (engine::Button* target = button()) target->interactable = affordable;
    if (group) group->alpha = affordable ? 1.0f : kUnaffordableAlpha;
}

void ExchangeButton::OnEnable() { Refresh(); }
void ExchangeButton::FixedUpdate() { Refresh(); }

void ExchangeButton::Ask() {
    GenericConfirmation* dialog = GenericConfirmation::instance.Get();
    if (!dialog) {
        engine::Log::Warning("Exchange button " + object().name() + ": no yes/no dialog to ask; nothing is exchanged");
        return;
    }
    // The dialog may outlive this button, so the call holds a reference it can test instead of a
    // bare this.
    dialog->Ask(kQuestion, [self = self<ExchangeButton>()] {
        if (self) self->OnConfirmation();
    }, {});
}
