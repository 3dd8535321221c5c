#pragma once

#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

class RoomObject;

// The one room loaded now, as the rooms' services, spots, pet and camera ask for it. The registry
// (RoomController) records each room it loads; nothing else writes it.
class LoadedRoom {
public:
    // A room's objects went while the game goes on; the active pet brings a room back.
    static inline engine::Event<> OnLost;

    // None once the room's objects are gone (the end of the frame that unloaded it).
    static engine::Ref<RoomObject> Get();
    // -1 while no room is loaded.
    static int ID();

    static void Set(engine::Ref<RoomObject> room, int id);
    // Raises OnLost, unless the room went with the game at quit (nothing loads it again then).
    static void Lost();
};
