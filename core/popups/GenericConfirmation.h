#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

// The shared yes/no dialog. A yes hides the dialog before its callback runs, so a callback that
// asks again leaves the new question open; a no runs its callback first and then hides the dialog.
// A question is answered No when a window under it goes or the quit dialog comes (PopUpManager).
class GenericConfirmation : public engine::Component {
public:
    // The last one created.
    static inline engine::Ref<GenericConfirmation> instance;

    engine::Ref<engine::SceneObject> confirmation;
    engine::Ref<engine::Label> questionLabel;
    // Kept after an answer, until the next question replaces them.
    std::function<void()> ConfirmCall;
    std::function<void()> NegateCall;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    void Ask(std::string question, std::function<void()> confirmCallback, std::function<void()> negateCallback);
    void Confirm();
    void Negate();
    bool IsOpen() const;
    // Answers an open question No; nothing when none is open or its No is being answered.
    void Decline();

private:
    bool declining = false;
};
