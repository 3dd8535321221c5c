#pragma once

#include "engine/scene/Component.h"

// Lets a button or an animation hide the object it sits on.
class DisableGO : public engine::Component {
public:
    void DisableThisGO();
};
