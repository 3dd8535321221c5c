#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// A one-time reveal: the first time it is enabled it shows its objects and remembers so under its
// key; every reveal with the same key counts as that one.
class OpenOnce : public engine::Component {
public:
    std::string onceKey = "X";
    std::vector<engine::Ref<engine::SceneObject>> objectsToShow;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
};
