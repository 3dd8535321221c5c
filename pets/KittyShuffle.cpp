/*
 * Keeps the pets' places as lists of shared records built from the preference store, and moves
 * pets between them. The public accessors go through Built, which rebuilds the lists when they
 * were not built yet or a wipe marked them stale. A move changes the records first and then calls
 * UpdateData, which replaces the lists, so iterators and element references taken earlier must not
 * be used afterwards. SetCatAtRoom settles on a place and hands over to SwapCats or PlaceCat,
 * while Shuffle empties the places before dealing the owned pets out again.
 */
#include "pets/KittyShuffle.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/store/PrefStore.h"
#include "engine/util/Event.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "rooms/CatManager.h"
#include "rooms/RoomController.h"
#include "rooms/strip/CatSlotsActions.h"

namespace {

using Nodes = KittyShuffle::Nodes;
using NodesPerRoom = KittyShuffle::NodesPerRoom;
using Node = std::shared_ptr<CatDataNodes>;

constexpr int NoCat = CatDataNodes::NoCat;

// A record changed through one list shows the change in the others, but it moves between the free
// and taken lists only when UpdateData rebuilds them.
struct ShuffleState {
    bool built = false;
    Nodes allNodes;
    Nodes freeNodes;
    Nodes takenNodes;
    NodesPerRoom allNodesPerRoom;
    NodesPerRoom freeNodesPerRoom;
    NodesPerRoom takenNodesPerRoom;
    // The lists mirror the store: a wipe makes them stale.
    bool listening = false;
    engine::Connection wiped;
};

// A reset replaces the whole state, so `listening` turns false again and the next UpdateData
// connects anew to the store.
ShuffleState& State() {
    static ShuffleState state;
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { state = ShuffleState{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

// UpdateData must work through State() and not through the accessors: `built` can still be false
// then, and the two would call each other without end.
const ShuffleState& Built() {
    if (!State().built) KittyShuffle::UpdateData();
    return State();
}

std::string WaypointKey(int room, int node) {
    return "CurrentWPoint_" + std::to_string(room) + "-" + std::to_string(node);
}

std::string ActionKey(int room, int node) {
    return "ActualAction_" + std::to_string(room) + "-" + std::to_string(node);
}

std::string PlaceName(int room, int node) {
    return "room " + std::to_string(room) + " node " + std::to_string(node);
}

bool IsCatOfLine(int catID) { return catID >= 0 && catID < CatManager::MaxCats; }

int NodesOfRoom(int room) { return RoomController::nodes[static_cast<std::size_t>(room)]; }

// Places kept for a room the player does not own are left over from a hand-edited store.
void ClearPlacesOfLockedRoom(int room) {
    for (int node = 0; node < NodesOfRoom(room); ++node) {
        CatDataNodes place(room, node);
        if (!place.HasCatAtNode()) continue;
        engine::Log::Warning("KittyShuffle: " + PlaceName(room, node) + " is in a room not owned; it is cleared");
        place.SetFree();
    }
}

// The room's place, read from the store; a pet that is none of the line, or that already stands
// on an earlier place, is taken off it.
Node ReadPlace(int room, int node, std::set<int>& placedCats) {
    auto place = std::make_shared<CatDataNodes>(room, node);
    if (place->catID == NoCat) return place;
    if (!IsCatOfLine(place->catID)) {
        engine::Log::Warning("KittyShuffle: " + PlaceName(room, node) + " holds no pet of the line (" +
                             std::to_string(place->catID) + "); it is freed");
        place->SetFree();
    } else if (!placedCats.insert(place->catID).second) {
        // The insert fails for a pet seen before: with pet 4 on room 0 node 1 and on room 2 node
        // 0, the walk in ascending order keeps the first and frees the second.
        engine::Log::Warning("KittyShuffle: pet " + std::to_string(place->catID) + " already stands elsewhere; " +
                             PlaceName(room, node) + " is freed");
        place->SetFree();
    }
    return place;
}

const Nodes* RoomList(const NodesPerRoom& perRoom, int room) {
    const auto it = perRoom.find(room);
    return it == perRoom.end() ? nullptr : &it->second;
}

// Hands back a shared copy of the pointer, so the record outlives a rebuild, though the new lists
// no longer hold it.
Node FindNode(const NodesPerRoom& perRoom, int room, int node) {
    const Nodes* list = RoomList(perRoom, room);
    if (!list) return nullptr;
    const auto it = std::ranges::find_if(*list, [node](const Node& place) { return place->nodeID == node; });
    return it == list->end() ? nullptr : *it;
}

// The list must not be empty. The result refers into it, so it has to be used before the next
// rebuild.
const Node& Pick(const Nodes& list) {
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// A room gets its entry with its first place, so a list found by RoomList holds at least one place
// and can go to Pick.
NodesPerRoom ByRoom(const Nodes& list) {
    NodesPerRoom perRoom;
    for (const Node& place : list) perRoom[place->roomID].push_back(place);
    return perRoom;
}

void CantHandleMoreCats() { engine::Log::Warning("Can't handle more cats"); }

}  // namespace

const Nodes& KittyShuffle::allNodes() { return Built().allNodes; }
const Nodes& KittyShuffle::freeNodes() { return Built().freeNodes; }
const Nodes& KittyShuffle::takenNodes() { return Built().takenNodes; }
const NodesPerRoom& KittyShuffle::allNodesPerRoom() { return Built().allNodesPerRoom; }
const NodesPerRoom& KittyShuffle::freeNodesPerRoom() { return Built().freeNodesPerRoom; }
const NodesPerRoom& KittyShuffle::takenNodesPerRoom() { return Built().takenNodesPerRoom; }

void KittyShuffle::UpdateData() {
    ShuffleState& state = State();
    if (!state.listening) {
        state.wiped = engine::Prefs().Wiped.Connect([] { State().built = false; });
        state.listening = true;
    }
    Nodes all;
    // One set for the whole walk, so a pet is held to one place across the rooms and not just
    // within one.
    std::set<int> placedCats;
    for (int room = 0; room < RoomController::TotalRooms; ++room) {
        if (!RoomController::IsRoomUnlocked(room)) {
            ClearPlacesOfLockedRoom(room);
            continue;
        }
        for (int node = 0; node < NodesOfRoom(room); ++node) all.push_back(ReadPlace(room, node, placedCats));
    }
    state.freeNodes.clear();
    state.takenNodes.clear();
    for (const Node& place : all) (place->catID == NoCat ? state.freeNodes : state.takenNodes).push_back(place);
    state.freeNodesPerRoom = ByRoom(state.freeNodes);
    state.takenNodesPerRoom = ByRoom(state.takenNodes);
    state.allNodesPerRoom = ByRoom(all);
    // Moved last, because the lists above are still built from `all`.
    state.allNodes = std::move(all);
    state.built = true;
}

void KittyShuffle::SetCatAtRoom(int catID, int roomID, int nodeValue) {
    if (!IsCatOfLine(catID)) {
        engine::Log::Warning("KittyShuffle: pet " + std::to_string(catID) + " is no pet of the line; it is not placed");
        return;
    }
    UpdateData();
    if (nodeValue == NoCat) {
        const Nodes* roomNodes = RoomList(allNodesPerRoom(), roomID);
        if (roomNodes) {
            for (const Node& place : *roomNodes) {
                if (place->catID != catID) continue;
                engine::Prefs().DeleteKey(WaypointKey(roomID, place->nodeID));
                return;
            }
        }
        const Nodes* choices = RoomList(freeNodesPerRoom(), roomID);
        // In a full room the draw falls on a held place; the check below then finds it taken and
        // SwapCats moves its pet.
        if (!choices) choices = RoomList(takenNodesPerRoom(), roomID);
        if (!choices) {
            engine::Log::Error("KittyShuffle::SetCatAtRoom.- There is no room: " + std::to_string(roomID));
            return;
        }
        nodeValue = Pick(*choices)->nodeID;
    }
    // A place that does not exist also counts as not taken, so it goes to PlaceCat, which logs it
    // and changes nothing.
    if (CheckIfNodeIsTaken(catID, roomID, nodeValue)) {
        SwapCats(catID, roomID, nodeValue);
    } else {
        PlaceCat(catID, roomID, nodeValue);
    }
}

void KittyShuffle::Shuffle() {
    // Freeing comes first because RandomKittyShuffle passes over pets that already stand
    // somewhere.
    SetAllNodesFree();
    RandomKittyShuffle();
}

void KittyShuffle::SetAllNodesFree() {
    // The rebuild waits until the loop is done, as it would replace the list being walked.
    for (const Node& place : takenNodes()) place->SetFree();
    engine::PrefStore& prefs = engine::Prefs();
    for (int room = 0; room < RoomController::TotalRooms; ++room) {
        for (int node = 0; node < NodesOfRoom(room); ++node) {
            prefs.DeleteKey(WaypointKey(room, node));
            prefs.DeleteKey(ActionKey(room, node));
        }
    }
    UpdateData();
}

void KittyShuffle::RandomKittyShuffle() {
    std::vector<int> cats = CatManager::UnlockedCats();
    const int count = static_cast<int>(cats.size());
    for (std::size_t i = 0; i < cats.size(); ++i) {
        std::swap(cats[i], cats[static_cast<std::size_t>(engine::Random::Range(0, count))]);
    }
    for (int cat : cats) {
        // With 5 pets and 3 places the first 3 of the mixed order get one and the other 2 stand
        // nowhere.
        if (freeNodes().empty()) break;
        // A pet already standing keeps its place: no pet stands on two.
        if (!CatManager::IsCatUnlocked(cat) || GetRoomForCat(cat) >= 0) continue;
        Pick(freeNodes())->SetCatID(cat);
        // Takes the place just filled out of freeNodes(), so the next draw cannot hit it.
        UpdateData();
    }
    UpdateData();
}

bool KittyShuffle::CheckIfNodeIsTaken(int /*catID*/, int roomID, int nodeValue) {
    return FindNode(takenNodesPerRoom(), roomID, nodeValue) != nullptr;
}

// Pet 3 on place A going to place B of pet 7 puts 3 on B and 7 on A. Sent to the place it already
// holds, a pet just gets its own number written back.
void KittyShuffle::SwapCats(int catID, int roomID, int nodeValue) {
    const auto held = std::ranges::find_if(allNodes(), [catID](const Node& place) { return place->catID == catID; });
    const Node origin = held == allNodes().end() ? nullptr : *held;
    if (!RoomList(allNodesPerRoom(), roomID)) {
        engine::Log::Error("KittyShuffle::SwapCats.- Couldn't find a cat at Room: " + std::to_string(roomID) +
                           " Node: " + std::to_string(nodeValue));
        CantHandleMoreCats();
        UpdateData();
        return;
    }
    const Node target = FindNode(allNodesPerRoom(), roomID, nodeValue);
    if (!target) {
        CantHandleMoreCats();
        UpdateData();
        return;
    }
    const int displaced = target->catID;
    target->SetCatID(catID);
    if (origin && displaced != NoCat) {
        origin->SetCatID(displaced);
    } else if (displaced != NoCat && !freeNodes().empty()) {
        // The arriving pet had no place to trade. The free list is not rebuilt yet, but the target
        // was held and so is not in it.
        Pick(freeNodes())->SetCatID(displaced);
    } else {
        CantHandleMoreCats();
    }
    UpdateData();
}

void KittyShuffle::PlaceCat(int catID, int roomID, int nodeValue) {
    // Asked for a place the room does not have, the pet keeps the one it holds.
    if (!FindNode(allNodesPerRoom(), roomID, nodeValue)) {
        engine::Log::Error("KittyShuffle::PlaceCat.- Couldn't find a cat at Room: " + std::to_string(roomID) +
                           " Node: " + std::to_string(nodeValue));
        return;
    }
    FreeCat(catID);
    // FreeCat has rebuilt the lists, so the place is looked up again to get the current record.
    const Node target = FindNode(allNodesPerRoom(), roomID, nodeValue);
    const int previous = target->catID;
    target->SetCatID(catID);
    // If the place was free or the pet's own, `previous` is NoCat and this call only rebuilds the
    // lists.
    PlaceCatAtRandom(previous);
}

void KittyShuffle::FreeCat(int catID) {
    for (const Node& place : allNodes()) {
        if (place->catID == catID) place->SetFree();
    }
    UpdateData();
}

void KittyShuffle::PlaceCatAtRandom(int catID) {
    if (catID != NoCat && !freeNodes().empty()) Pick(freeNodes())->SetCatID(catID);
    // Runs even when nothing was placed, since PlaceCat leaves the rebuild for its own change to
    // this call.
    UpdateData();
}

int KittyShuffle::GetRoomForCat(int value) {
    for (const Node& place : takenNodes()) {
        if (place->catID == value) return place->roomID;
    }
    return -1;
}

int KittyShuffle::GetCatAt(int roomID, int nodeID) {
    const Node place = FindNode(takenNodesPerRoom(), roomID, nodeID);
    return place ? place->catID : NoCat;
}

int KittyShuffle::GetTotalCats(int roomID) {
    const Nodes* taken = RoomList(takenNodesPerRoom(), roomID);
    return taken ? static_cast<int>(taken->size()) : 0;
}

int KittyShuffle::GetTotalCatsTwo(int roomID) {
    const Nodes* taken = RoomList(takenNodesPerRoom(), roomID);
    if (!taken) return 0;
    // Without a strip there is no trip to ask about, so the whole room counts. With 3 pets placed
    // and one outside the result is 2.
    const CatSlotsActions* strip = CatSlotsActions::Instance.Get();
    return static_cast<int>(std::ranges::count_if(
        *taken, [strip](const Node& place) { return !strip || !strip->IsCatOutside(place->catID); }));
}

Nodes KittyShuffle::GetTakenNodesAtRoom(int RoomID) {
    const Nodes* taken = RoomList(takenNodesPerRoom(), RoomID);
    return taken ? *taken : Nodes{};
}
