#pragma once

#include "engine/scene/Component.h"

// The window of the room's hidden puzzle: opening it shows its object.
class RoomPuzzleUI : public engine::Component {
public:
    void EnableRoomPuzzle();
};
