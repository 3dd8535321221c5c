#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/util/Event.h"

class RoomObject;

namespace engine {
class SceneObject;
}

// The room registry: which rooms there are and which the player owns, what a locked one costs,
// and the loading of the one room loaded now (LoadedRoom names it). Ownership is read from the
// store on every query.
class RoomController {
public:
    using RoomControllerEvent = engine::Event<RoomObject&>;
    using RoomControllerEventID = engine::Event<int>;

    static constexpr int TotalRooms = 3;
    // Gem prices by room id; only the first three are rooms.
    static constexpr std::array<int, 7> prices{0, 26, 40, 50, 50, 50, 50};
    // Places for walking pets in each room.
    static constexpr std::array<int, 10> nodes{1, 4, 5, 5, 0, 0, 0, 0, 0, 0};

    // Raised with the new room, which LoadedRoom already names.
    static inline RoomControllerEvent OnRoomLoaded;
    // Raised with the id of the room that went, -1 when none was loaded.
    static inline RoomControllerEventID OnRoomUnloaded;
    static inline RoomControllerEventID OnRoomUnlocked;

    // The room loaded last; 2 when none was stored, room 0 when the store names no room.
    static int LastRoom();
    static void SetLastRoom(int room);

    static bool IsRoomUnlocked(int RoomID);
    static void UnlockRoom(int RoomID);
    // The gem price of a locked room (ids 1 and up), lower the more of the room before it is found.
    static int GetRoomPrice(int ID);
    // The owned rooms, then the locked ones, each ascending.
    static const std::vector<int>& OrderedRooms();
    static std::vector<int> GetUnlockedRooms();
    static int GetRandomUnlockedRoom();
    // An owned room of the list, weighted by how many items it still misses; room 2 when none misses any.
    static int GetRandomFixedUnlockedRoom(const std::vector<int>& RoomsToRandomize);
    // The item a tutorial trip brings: fixed lists by trip count, any item once the tutorials are done.
    static int GetRandomRoomItem(int Room);

    // Replaces the loaded room. The room always goes to the top of the scene: `parent` is not used.
    // A request made while a room is being loaded (from its hooks or a load handler) retargets that
    // load: only the last room asked for is set up and stored.
    static void LoadRoom(int RoomToLoad, engine::SceneObject* parent = nullptr);
    static void UnloadRoom();

    static std::shared_ptr<engine::Sprite> GetSplash(int RoomID);
    static std::map<std::string, int> GetUnlockedDictionary();
};
