#pragma once

#include <string>

// The active pet a room remembers, "ActiveDogAtRoom_" + room. Whoever shows or dresses the room's
// pet reads it here, so a hand-edited id is answered the same way everywhere.
class ActiveDogRecord {
public:
    static constexpr int MaxDogID = 14;

    static std::string Key(int room) { return "ActiveDogAtRoom_" + std::to_string(room); }
    static bool IsDogID(int id) { return id >= 0 && id <= MaxDogID; }
    // The stored pet; an id that names no pet was not written by the game: a warning, and pet 0.
    static int Read(int room);
};
