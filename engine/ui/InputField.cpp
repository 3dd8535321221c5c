/*
 * Keeps a line of typed text and the focus that lets the player edit it. A click gives focus and
 * starts SDL text input; while focused, Update feeds typed characters and Backspace through
 * SetText, which clips, stores, shows and announces the result. Losing focus goes through
 * DeactivateInputField, which stops text input and reports the final text.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/util/Utf8.h"

namespace engine {

void InputField::SetText(std::string text) {
    std::u32string points = DecodeUtf8(text);
    // Clipping works on code points, so a multi-byte character is never cut in half. At a limit of
    // 3, typing "d" after "abc" clips back to "abc", and no change is announced.
    if (characterLimit > 0 && points.size() > static_cast<std::size_t>(characterLimit)) points.resize(characterLimit);
    std::string clipped = EncodeUtf8(points);
    if (clipped == content) return;
    content = std::move(clipped);
    Show();
    onValueChanged(content);
}

void InputField::ActivateInputField() {
    if (focused || !IsInteractable()) return;
    focused = true;
    focusedThisFrame = true;
    SDL_StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not end the
    // edit twice.
    focused = false;
    SDL_StopTextInput();
    onEndEdit(content);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left) ActivateInputField();
}

void InputField::Update() {
    if (!focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (!Input::inputString().empty()) SetText(content + Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace) && !content.empty()) {
        std::u32string points = DecodeUtf8(content);
        points.pop_back();
        SetText(EncodeUtf8(points));
    }
    // The press that gave focus must not also end the edit, so the flag is read here before being
    // cleared. Typed text has already been stored, so onEndEdit includes characters that arrived
    // in the same frame as Return.
    const bool pressedElsewhere = !focusedThisFrame && Input::GetMouseButtonDown(0) && EventSystem::Current() &&
                                  EventSystem::Current()->RaycastAt(Input::mousePosition()).object.Get() != objectPtr();
    focusedThisFrame = false;
    if (Input::GetKeyDown(KeyCode::Return) || pressedElsewhere) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Show() {
    if (Label* label = textComponent.Get()) {
        label->richText = false;  // what a player typed is never read as tags
        label->SetText(content);
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(content.empty());
}

void InputField::Fields(FieldBinder& fields) {
    Selectable::Fields(fields);
    fields("textComponent", textComponent);
    fields("placeholder", placeholder);
    fields("characterLimit", characterLimit);
    // Bound straight to the stored text, past the limit and onValueChanged; OnEnable then shows
    // it.
    fields("text", content);
}

}  // namespace engine
