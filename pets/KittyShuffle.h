#pragma once

#include <map>
#include <memory>
#include <vector>

#include "pets/CatDataNodes.h"

// Where the walking pets of the older line stand: a few places in each owned room, each free or
// held by one pet. The store keeps the places; the lists here are built from it on first use and
// rebuilt after every change, the free and taken lists sharing the records of the whole list.
// A place the store holds badly (no pet of the line, a pet already standing elsewhere, a room
// not owned) is cleared with a warning when the lists are built.
class KittyShuffle {
public:
    using Nodes = std::vector<std::shared_ptr<CatDataNodes>>;
    using NodesPerRoom = std::map<int, Nodes>;

    // Every place of the owned rooms, rooms ascending, then places ascending.
    static const Nodes& allNodes();
    static const Nodes& freeNodes();
    static const Nodes& takenNodes();
    // By room; a room with no such place has no entry.
    static const NodesPerRoom& allNodesPerRoom();
    static const NodesPerRoom& freeNodesPerRoom();
    static const NodesPerRoom& takenNodesPerRoom();

    static void UpdateData();

    // Puts a pet on a place of a room, trading places with the pet there or sending it to a free
    // place. `nodeValue` CatDataNodes::NoCat lets the room choose: a pet already in the room
    // stays, with its stored waypoint forgotten; otherwise a free place, else a taken one.
    static void SetCatAtRoom(int catID, int roomID, int nodeValue);
    // Every place freed, every waypoint forgotten, then the owned pets placed anew at random.
    static void Shuffle();
    static void SetAllNodesFree();
    static void RandomKittyShuffle();
    static bool CheckIfNodeIsTaken(int catID, int roomID, int nodeValue);
    static void SwapCats(int catID, int roomID, int nodeValue);
    static void PlaceCat(int catID, int roomID, int nodeValue);
    static void FreeCat(int catID);
    // On a free place drawn at random, when one is left and catID is a pet.
    static void PlaceCatAtRandom(int catID);

    // The room of the pet's place, -1 when it stands nowhere.
    static int GetRoomForCat(int value);
    // NoCat when the place is free.
    static int GetCatAt(int roomID, int nodeID);
    static int GetTotalCats(int roomID);
    // The pets placed in the room that are not away on a trip of the strip.
    static int GetTotalCatsTwo(int roomID);
    static Nodes GetTakenNodesAtRoom(int RoomID);
};
