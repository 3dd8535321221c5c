#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}  // namespace engine

// Guards the pet's send control: counts the rooms whose pet is out (sent and not yet collected)
// and, once all three are, replaces the control by an explanation.
class StealSendCounter : public engine::Component {
public:
    static constexpr int kRoomsChecked = 10;
    static constexpr int kMaxOut = 3;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    // Scene-bound: lets the send control take taps or not.
    void SetStealButton(bool status);

    engine::Ref<engine::SceneObject> sendButton;
    engine::Ref<engine::SceneObject> explinationButton;
    // "1/3": shown only when every room has been sent once and a pet is out.
    engine::Ref<engine::Label> counter;
    int Sended = 0;
};
