/*
 * Reads a room's active pet from the preferences; a room with no record gets the default 0, which
 * passes the check and so logs no warning.
 */
#include "rooms/status/ActiveDogRecord.h"

#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"

int ActiveDogRecord::Read(int room) {
    const std::string key = Key(room);
    const int stored = engine::Prefs().GetInt(key, 0);
    if (IsDogID(stored)) return stored;
    engine::Log::Warning("\"" + key + "\" holds " + std::to_string(stored) + ", no pet of room " + std::to_string(room) +
                         "; pet 0 is the active one");
    return 0;
}
