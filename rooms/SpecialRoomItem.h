#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// A special object placed in a room; kinds of it decide what a trigger does.
class SpecialRoomItem : public engine::Component {
public:
    virtual void TriggerItem() {}
    virtual void EnableItem() { object().SetActive(true); }
    virtual void DisableItem() { object().SetActive(false); }
};
