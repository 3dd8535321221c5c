#pragma once

#include <functional>

// Where a cat of the older line back from a trip goes to stand, as the walking pets tell it: a
// place of the room they choose. The walking pets fill `place` when they register, and empty it
// when the game's static state resets; unset, the cat stands nowhere.
struct PetPlacement {
    static inline std::function<void(int cat, int room)> place;

    static void Place(int cat, int room) {
        if (place) place(cat, room);
    }
};
