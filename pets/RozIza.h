#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

class RozIzaUI;
namespace engine {
class SceneObject;
}

// The gem dog figure, outside the rooms: a tap opens the reward window and quiets its bubble.
class RozIza : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<RozIzaUI> RozIzaStore;
    engine::Ref<engine::SceneObject> RozIzaNotification;

    void Fields(engine::FieldBinder& f) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnTap();
};
