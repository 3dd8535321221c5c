#pragma once

// Gems for one more pet of a room.
class PetPrice {
public:
    // 0, with a warning, for a room that has no roster.
    static int OfRoom(int room);
};
