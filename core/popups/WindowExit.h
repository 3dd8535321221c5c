#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

namespace engine {
class SceneObject;
}

// Closes one window directly, after telling whoever listens.
class WindowExit : public engine::Component {
public:
    engine::Event<> OnClose;
    engine::Ref<engine::SceneObject> WindowToClose;

    void Fields(engine::FieldBinder& f) override;
    void CallClose();
};
