/*
 * Drops a batch of coins around random drop points of the loaded room when its object starts, as
 * long as the tutorial is unfinished.
 */
#include "rooms/coins/OnTutorialSpawnCoins.h"

#include "core/save/TutorialFlags.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "rooms/coins/SceneCoinController.h"

void OnTutorialSpawnCoins::Start() {
    if (TutorialFlags::TutorialFinished()) return;
    SceneCoinController* pool = SceneCoinController::instance.Get();
    if (!pool) return;  // a room shown outside the game scene has no coins to drop
    RoomObject* room = LoadedRoom::Get().Get();
    // Tested in this order because SafeNodes can only be read once a room is known to exist.
    const char* missing = !room ? "no room is loaded" : room->SafeNodes.empty() ? "the room has no coin drop points" : nullptr;
    if (missing) {
        engine::Log::Warning("OnTutorialSpawnCoins on \"" + object().name() + "\": " + missing + "; no coins");
        return;
    }
    for (int i = 0; i < kCoins; ++i) {
        engine::Ref<engine::SceneObject> node = room->GetRandomSafeNode();
        if (!node) continue;  // a drop point gone with its object
        // Only x and y of a point in the unit sphere are used, so a coin lands within 1 unit of
        // its node.
        const engine::Vec3 scatter = engine::Random::InsideUnitSphere();
        pool->SpawnCoinAtPosition(node->transform().position() + engine::Vec2{scatter.x, scatter.y}, kCoinValue);
    }
}
