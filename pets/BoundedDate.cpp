/*
 * Reads a stored date and caps it at the latest one the caller allows; a date equal to the limit
 * passes unchanged.
 */
#include "pets/BoundedDate.h"

#include <string>

#include "core/save/DateEvents.h"
#include "engine/util/Log.h"

engine::DateTime BoundedDate(std::string_view key, engine::DateTime furthest, std::string_view owner) {
    const engine::DateTime stored = DateEvents::GetDate(key);
    if (stored <= furthest) return stored;
    engine::Log::Warning(std::string(owner) + ": \"" + std::string(key) + "\" is set for " + stored.ToString() +
                         ", later than the game ever sets it; it reads " + furthest.ToString());
    // Stored as well as returned, so other readers of the key get the capped date too.
    DateEvents::UpdateDatePair(key, furthest);
    return furthest;
}
