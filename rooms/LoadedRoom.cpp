/*
 * Keeps the current room and its id as one record that Set replaces whole, and passes on the news
 * when a room's objects go.
 */
#include "rooms/LoadedRoom.h"

#include "engine/scene/World.h"
#include "engine/util/Services.h"

namespace {

struct Loaded {
    engine::Ref<RoomObject> room;
    int id = -1;
};

Loaded& State() {
    static Loaded state;
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] {
            state = Loaded{};
            LoadedRoom::OnLost.DisconnectAll();
        });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

}  // namespace

engine::Ref<RoomObject> LoadedRoom::Get() { return State().room; }

int LoadedRoom::ID() {
    const Loaded& loaded = State();
    // The id counts only while the room's reference is alive, so a destroyed room reads -1 without
    // anyone clearing the record.
    return loaded.room ? loaded.id : -1;
}

void LoadedRoom::Set(engine::Ref<RoomObject> room, int id) { State() = Loaded{std::move(room), id}; }

void LoadedRoom::Lost() {
    if (const engine::World* world = engine::World::Current(); world && world->quitRequested()) return;
    OnLost();
}
