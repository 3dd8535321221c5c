/*
 * Shows the puzzle window by activating its own scene object.
 */
#include "progression/RoomPuzzleUI.h"

#include "engine/scene/SceneObject.h"

void RoomPuzzleUI::EnableRoomPuzzle() { object().SetActive(true); }
