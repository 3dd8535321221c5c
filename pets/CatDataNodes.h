#pragma once

#include <limits>
#include <string>

// One place where a walking pet of the older line stands in a room, kept under
// "Room_<room>_Slot_<node>" while a pet holds it.
class CatDataNodes {
public:
    // A free place, and "any place" in a placement request.
    static constexpr int NoCat = std::numeric_limits<int>::min();

    int roomID;
    int nodeID;
    int catID;

    CatDataNodes(int room, int node, int cat);
    // The place as the store keeps it.
    CatDataNodes(int room, int node);

    static std::string Key(int room, int node);
    std::string Key() const { return Key(roomID, nodeID); }

    // The stored pet; NoCat when the place is free, -1 (no pet's id) when the stored value is no
    // whole number.
    int GetCat() const;
    bool HasCatAtNode() const;
    void SetFree();
    void SetCatID(int value);
};
