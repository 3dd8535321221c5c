#include "rooms/Doggo.h"

#include "rooms/RoomController.h"

engine::Sequence Doggo::ReloadAfterLostRoom() {
    for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame();
    if (RoomController::CurrentRoomID() == -1) RoomController::LoadRoom(RoomController::LastRoom());
}
