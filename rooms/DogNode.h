#pragma once

#include "engine/scene/Component.h"

// A pet spot of a room. The room gives every spot its id (its position among the room's spots)
// when it loads; the spot shows nothing of its own.
class DogNode : public engine::Component {
public:
    void InitItem() {}
    void UpdateDogNode() {}

    int LocalID = 0;
};
