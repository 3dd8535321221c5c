#pragma once

// Which pets of a room the player owns: "Room_" + pet + "DOGID_" + room, non-zero when owned.
class PetOwnership {
public:
    static bool IsOwned(int pet, int room);
    // Stores the pet as owned and tells nobody: for writes that must stand with others.
    static void Store(int pet, int room);
};
