#pragma once

#include <climits>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

namespace engine {

class Graphic;
class Label;

// Text the player types: a click focuses it, typed text goes in (up to characterLimit code
// points), Backspace takes the last one out, Return or a press elsewhere ends the edit. Its label
// shows the text without reading tags; the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Label> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return content; }
    void SetText(std::string text);
    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void Fields(FieldBinder& fields) override;
    void Update() override;
    void OnEnable() override { Show(); }
    void OnDisable() override;

private:
    void Show();
    std::string content;
    bool focused = false;
    bool focusedThisFrame = false;
};

}  // namespace engine
