/*
 * Keeps the ownership and prices of rooms and swaps the loaded room for another. A load goes from
 * LoadRoom through Replace, which creates the new room, unloads the old one, tells LoadedRoom and
 * then raises OnRoomLoaded; the camera, the stored last room and the freeing of assets follow once
 * the load has settled. The ordered list and the running load live in one static state that a
 * reset clears, while ownership is kept in OrvoSave, so the list has to be dropped when a room is
 * unlocked.
 */
#include "rooms/RoomController.h"

#include <optional>

#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "rooms/CatTravelController.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"

namespace {

constexpr const char* kLastRoomKey = "LastRoom";
constexpr int kLastRoomWhenAbsent = 2;

struct RoomState {
    std::optional<std::vector<int>> _OrderedRooms;
    // A load is running; a request meanwhile lands in `retarget`.
    bool loading = false;
    std::optional<int> retarget;
};

// The reset hook is registered by the initialiser of a static, so it happens once however often
// this is called. A reset clears the handlers along with the state; listeners have to connect
// again afterwards.
RoomState& State() {
    static RoomState state;
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] {
            state = RoomState{};
            RoomController::OnRoomLoaded.DisconnectAll();
            RoomController::OnRoomUnloaded.DisconnectAll();
            RoomController::OnRoomUnlocked.DisconnectAll();
        });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

bool IsRoom(int room) { return room >= 0 && room < RoomController::TotalRooms; }

std::string TemplatePath(int room) {
    const std::string r = std::to_string(room);
    return "Rooms/Room_" + r + "/Prefab/Room_" + r;
}

// The room's objects at the top of the scene, activated; none, with an error line, when its
// template is missing, does not load or has no RoomObject at its root.
RoomObject* CreateRoom(int room) {
    const std::string path = TemplatePath(room);
    auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
    engine::SceneObject* root = source ? engine::Instantiate(source) : nullptr;
    RoomObject* created = root ? root->GetComponent<RoomObject>() : nullptr;
    if (!created) {
        if (root) engine::Destroy(root);
        engine::Log::Error("Room " + std::to_string(room) + " could not be loaded from \"" + path + "\"");
        return nullptr;
    }
    root->SetActive(true);
    return created;
}

// Sets up one room in place of the loaded one: the old room goes only once the new one exists,
// so a broken template never leaves the player without a room.
RoomObject* Replace(int room) {
    RoomObject* created = CreateRoom(room);
    if (!created) return nullptr;
    if (const engine::Ref<RoomObject> old = LoadedRoom::Get()) old->UnloadRoom();
    // LoadedRoom names the new room before its spots initialise and before the event, so code run
    // from either finds the new room there.
    LoadedRoom::Set(engine::RefTo(created), created->UniqueId);
    created->LoadRoom();
    RoomController::OnRoomLoaded(*created);
    return created;
}

void FitCamera(const RoomObject& room) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (room.data) {
        camera->orthographicSize = room.data->maxZoomValue;
    } else {
        engine::Log::Warning("Room " + std::to_string(room.UniqueId) + " has no RoomData; the camera keeps its zoom");
    }
    camera->object().transform().SetPosition({0, 0});
}

// The list's entry at the position the trip count gives; a count the list has no place for
// gives its first entry, with a warning.
template <std::size_t N>
int TutorialItem(const std::array<int, N>& items, int position, const char* list) {
    if (position < 0 || position >= static_cast<int>(N)) {
        engine::Log::Warning(std::string("GetRandomRoomItem: ") + list + " has no place " + std::to_string(position) +
                             "; its first item is used");
        return items[0];
    }
    return items[static_cast<std::size_t>(position)];
}

}  // namespace

int RoomController::LastRoom() {
    engine::PrefStore& prefs = engine::Prefs();
    if (!prefs.HasKey(kLastRoomKey)) return kLastRoomWhenAbsent;
    const int stored = prefs.GetInt(kLastRoomKey);
    if (IsRoom(stored)) return stored;
    engine::Log::Error("LastRoom holds " + std::to_string(stored) + ", which is no room; room 0 is used");
    return 0;
}

void RoomController::SetLastRoom(int room) { engine::Prefs().SetInt(kLastRoomKey, room); }

bool RoomController::IsRoomUnlocked(int RoomID) {
    return RoomID == 0 || OrvoSave::GetFixedInt(OrvoSaveNames::FixedIntKeys::Room_, RoomID) != 0;
}

void RoomController::UnlockRoom(int RoomID) {
    OrvoSave::SetFixedInt(OrvoSaveNames::FixedIntKeys::Room_, RoomID, 1);
    // The flag is stored first, then the cached order is dropped and rebuilt, so handlers of
    // OnRoomUnlocked already see the room among the owned ones. Iterators into the earlier list
    // end here.
    State()._OrderedRooms.reset();
    OrderedRooms();
    OnRoomUnlocked(RoomID);
}

int RoomController::GetRoomPrice(int ID) {
    if (ID < 1 || ID >= TotalRooms) {
        engine::Log::Warning("GetRoomPrice: room " + std::to_string(ID) + " has no price");
        return 0;
    }
    const int owned = ItemManager::GetTotalUnlockedItemsOnRoom(ID - 1);
    const int limit = ItemManager::RoomItemLimit[static_cast<std::size_t>(ID - 1)];
    engine::Log::Info("ITEMS: " + std::to_string(owned) + " >= " + std::to_string(limit));
    const int price = prices[static_cast<std::size_t>(ID)];
    // With a limit of 11 in the room before, room 1 costs 26 below 5 found items, 13 from 5 to 10
    // and nothing from 11: limit / 2 rounds down.
    if (owned >= limit) return 0;
    if (owned < limit / 2) return price;
    return price / 2;
}

const std::vector<int>& RoomController::OrderedRooms() {
    RoomState& s = State();
    if (!s._OrderedRooms) {
        std::vector<int> ordered;
        std::size_t owned = 0;
        for (int room = 0; room < TotalRooms; ++room) {
            if (IsRoomUnlocked(room)) {
                // An owned room goes in after the owned ones so far and pushes the locked ones
                // back. With rooms 0 and 2 owned the list grows as 0, then 0 1, then 0 2 1.
                ordered.insert(ordered.begin() + static_cast<std::ptrdiff_t>(owned++), room);
            } else {
                ordered.push_back(room);
            }
        }
        s._OrderedRooms = std::move(ordered);
    }
    return *s._OrderedRooms;
}

std::vector<int> RoomController::GetUnlockedRooms() {
    std::vector<int> owned;
    for (int room = 0; room < TotalRooms; ++room) {
        if (IsRoomUnlocked(room)) owned.push_back(room);
    }
    return owned;
}

int RoomController::GetRandomUnlockedRoom() {
    const std::vector<int> owned = GetUnlockedRooms();  // never empty: room 0 is always owned
    return owned[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(owned.size())))];
}

int RoomController::GetRandomFixedUnlockedRoom(const std::vector<int>& RoomsToRandomize) {
    std::vector<int> kept;
    std::vector<int> runningTotals;
    int total = 0;
    for (int room : RoomsToRandomize) {
        if (!IsRoom(room) || !IsRoomUnlocked(room)) continue;
        total += static_cast<int>(ItemManager::GetLockedItems(room).size());
        kept.push_back(room);
        runningTotals.push_back(total);
    }
    const int r = engine::Random::Range(0, total);
    // Rooms missing 3 and 5 items give running totals 3 and 8: a draw of 0 to 2 picks the first, 3
    // to 7 the second. A room that misses nothing repeats the total before it and cannot be
    // picked; a room listed twice counts twice.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (runningTotals[i] > r) return kept[i];
    }
    return 2;
}

int RoomController::GetRandomRoomItem(int Room) {
    const int trips = CatTravelController::TravelCount();
    const int shed = static_cast<int>(ItemManager::ForcedTutorialShed.size());
    const int graden = static_cast<int>(ItemManager::ForcedTutorialGraden.size());
    if (Room == 0) return TutorialItem(ItemManager::ForcedTutorialShed, trips < shed ? trips : 0, "ForcedTutorialShed");
    if (TutorialFlags::IsThirdTutorialFinsihed()) {
        if (Room < 0 || Room >= static_cast<int>(ItemManager::RoomItemLimit.size())) {
            engine::Log::Warning("GetRandomRoomItem: room " + std::to_string(Room) + " has no items; item 0 is used");
            return 0;
        }
        return engine::Random::Range(0, ItemManager::RoomItemLimit[static_cast<std::size_t>(Room)]);
    }
    // With lists of 3 and 4 entries, a trip count of 5 takes position 2 and a count of 7 or more
    // takes position 0. A count below 3 gives a negative position, which TutorialItem turns into
    // the first item.
    return TutorialItem(ItemManager::ForcedTutorialGraden, trips < shed + graden ? trips - shed : 0,
                        "ForcedTutorialGraden");
}

void RoomController::LoadRoom(int RoomToLoad, engine::SceneObject* /*parent*/) {
    RoomState& s = State();
    if (s.loading) {
        engine::Log::Info("Room " + std::to_string(RoomToLoad) + " asked for while a room loads; it loads instead");
        s.retarget = RoomToLoad;
        return;
    }
    s.loading = true;
    const bool hadRoom = static_cast<bool>(LoadedRoom::Get());
    int target = RoomToLoad;
    RoomObject* loaded = nullptr;
    int loadedId = -1;
    while (true) {
        // Cleared before each attempt, so what is found below was asked for during it. If a
        // handler asks for room 2 while room 1 is set up, the pass ends with 1 loaded, finds 2 and
        // goes round again.
        s.retarget.reset();
        if (RoomObject* room = Replace(target)) {
            loaded = room;
            loadedId = target;
        }
        // Asking for the room that has just been loaded ends the loop; without the comparison a
        // handler that requests its own room on each load would keep it going for ever.
        if (!s.retarget || *s.retarget == loadedId) break;
        target = *s.retarget;
    }
    // Reached when nothing was loaded and no earlier room is left to keep. loadedId stays -1 here,
    // so the fallback is not stored as the last room.
    if (!loaded && !LoadedRoom::Get() && RoomToLoad != 0) {
        engine::Log::Error("No room is loaded; room 0 is loaded instead");
        loaded = Replace(0);
    }
    s.loading = false;
    // A failed load that left the old room in place changes neither the camera nor the stored
    // room.
    if (!loaded) return;

    FitCamera(*loaded);
    if (loadedId >= 0) SetLastRoom(loadedId);
    // The room left behind goes at the end of the frame; its pictures are freed after that.
    if (hadRoom) {
        // The sequence runs on the new room because the old one's object is already on its way
        // out.
        loaded->StartSequence(loaded->UnloadAssetsAfterFrame());
    } else {
        engine::Resources::UnloadUnused();
    }
}

void RoomController::UnloadRoom() {
    // The id is read before the room is unloaded, so the event reports the room that went.
    const int id = LoadedRoom::ID();
    if (const engine::Ref<RoomObject> room = LoadedRoom::Get()) room->UnloadRoom();
    OnRoomUnloaded(id);
}

std::shared_ptr<engine::Sprite> RoomController::GetSplash(int RoomID) {
    const std::string r = std::to_string(RoomID);
    // Room 1 gives Rooms/Room_1/Splash/room1 when owned and Rooms/Room_1/Splash/blueprint1 when
    // locked.
    const std::string picture = IsRoomUnlocked(RoomID) ? "/Splash/room" : "/Splash/blueprint";
    return engine::Resources::Load<engine::Sprite>("Rooms/Room_" + r + picture + r);
}

std::map<std::string, int> RoomController::GetUnlockedDictionary() {
    std::map<std::string, int> owned;
    // A locked room has no entry, rather than one with 0.
    for (int room : GetUnlockedRooms()) owned["Room_" + std::to_string(room)] = 1;
    return owned;
}
