#include "core/popups/GenericConfirmation.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

void GenericConfirmation::Fields(engine::FieldBinder& f) {
    f("confirmation", confirmation);
    f("questionLabel", questionLabel);
}

void GenericConfirmation::Awake() { instance = self<GenericConfirmation>(); }

void GenericConfirmation::Ask(std::string question, std::function<void()> confirmCallback,
                              std::function<void()> negateCallback) {
    if (questionLabel) questionLabel->SetText(std::move(question));
    ConfirmCall = std::move(confirmCallback);
    NegateCall = std::move(negateCallback);
    if (confirmation) confirmation->SetActive(true);
}

void GenericConfirmation::Confirm() {
    if (confirmation) confirmation->SetActive(false);
    // A copy: the callback may ask a new question, which replaces the stored one.
    if (auto call = ConfirmCall) call();
}

void GenericConfirmation::Negate() {
    // The callback may open a window, which declines the question it is answering.
    const bool outer = !std::exchange(declining, true);
    if (auto call = NegateCall) call();
    if (confirmation) confirmation->SetActive(false);
    if (outer) declining = false;
}

bool GenericConfirmation::IsOpen() const { return confirmation && confirmation->activeSelf(); }

void GenericConfirmation::Decline() {
    if (IsOpen() && !declining) Negate();
}
