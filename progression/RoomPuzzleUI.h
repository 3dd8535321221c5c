#pragma once

#include "engine/scene/Component.h"

// The window of the room's hidden puzzle. Here: opening it; the puzzles themselves come with room
// progression.
class RoomPuzzleUI : public engine::Component {
public:
    void EnableRoomPuzzle();
};
