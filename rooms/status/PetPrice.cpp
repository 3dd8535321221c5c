/*
 * Looks a pet's price up by room index, checking the index first so that an id such as -1 never
 * reaches the array access.
 */
#include "rooms/status/PetPrice.h"

#include <string>

#include "engine/util/Log.h"
#include "rooms/CatManager.h"

int PetPrice::OfRoom(int room) {
    if (room < 0 || room >= static_cast<int>(CatManager::costofDogPerRoom.size())) {
        engine::Log::Warning("There is no pet to buy in room " + std::to_string(room));
        return 0;
    }
    return CatManager::costofDogPerRoom[static_cast<std::size_t>(room)];
}
