#pragma once

#include "engine/scene/Component.h"

// A lock decoration of a new player's room: gone once the first tutorial is over.
class HideLock : public engine::Component {
public:
    void Start() override;
};
