/*
 * Pairs one scene object with a parameterless call that a scene button can reach by name.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// Shows one object when called.
class OpenOnCall : public engine::Component {
public:
    // May stay unset.
    engine::Ref<engine::SceneObject> toOpen;

    void Fields(engine::FieldBinder& f) override;
    void OpenObj();
};
