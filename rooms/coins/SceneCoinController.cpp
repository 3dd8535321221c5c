/*
 * Keeps two lists shared by all controllers: the coins made, and the free ones used as a stack.
 * Spawning pops a free coin, sets it up and shows it; the coin's Landed event or a room load hides
 * it and pushes it back. A coin tapped but not yet paid is inactive and only in the list of made
 * coins, so a room load passes it over and it returns through Landed.
 */
#include "rooms/coins/SceneCoinController.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "rooms/RoomController.h"
#include "rooms/coins/SceneCoin.h"

namespace {

struct CoinPool {
    std::vector<engine::Ref<SceneCoin>> free;
    std::vector<engine::Ref<SceneCoin>> made;
};

CoinPool& Pool() {
    static CoinPool pool;
    // The reset hook is registered on the first call only. It empties the lists in place, so
    // references handed out by CoinStack and Coins stay valid.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { pool = CoinPool{}; });
        return true;
    }();
    (void)resetRegistered;
    return pool;
}

}  // namespace

std::vector<engine::Ref<SceneCoin>>& SceneCoinController::CoinStack() { return Pool().free; }
std::vector<engine::Ref<SceneCoin>>& SceneCoinController::Coins() { return Pool().made; }

void SceneCoinController::Fields(engine::FieldBinder& f) {
    f("CoinTemplate", CoinTemplate);
    f("PreMadeCoins", PreMadeCoins);
}

void SceneCoinController::Awake() {
    instance = self<SceneCoinController>();
    for (int i = 0; i < PreMadeCoins; ++i) InstantiateNewCoin();
    Listen(RoomController::OnRoomLoaded, [this](RoomObject& room) { ClearCoins(room); });
}

void SceneCoinController::SpawnCoinAtPosition(engine::Vec2 Position, int Value) {
    SceneCoin* coin = GetCoin();
    if (!coin) return;
    // Value and position are set before the coin is shown, so it never appears with those of its
    // last use.
    coin->Value = Value;
    coin->object().transform().SetPosition(Position);
    coin->object().SetActive(true);
}

SceneCoin* SceneCoinController::GetCoin() {
    auto& stack = CoinStack();
    while (!stack.empty()) {
        engine::Ref<SceneCoin> top = stack.back();
        stack.pop_back();
        if (top) return top.Get();  // coins of an earlier game scene are gone
    }
    // InstantiateNewCoin pushes the new coin on the free stack, which is empty here, so the top is
    // that coin and must come off before it is handed out.
    if (!InstantiateNewCoin()) return nullptr;
    SceneCoin* made = stack.back().Get();
    stack.pop_back();
    return made;
}

void SceneCoinController::ReturnCoin(SceneCoin& coin) {
    coin.object().SetActive(false);
    coin.Value = 0;
    CoinStack().push_back(coin.self<SceneCoin>());
}

void SceneCoinController::ClearCoins(RoomObject&) {
    for (const engine::Ref<SceneCoin>& coin : Coins()) {
        // Returning a coin that is already free would list it twice and let two spawns share it.
        // ReturnCoin grows the free list, not the one walked here.
        if (coin && coin->object().activeSelf()) ReturnCoin(*coin);
    }
}

SceneCoin* SceneCoinController::InstantiateNewCoin() {
    // Under the pool's own object, so the coins live and go with the game scene whichever scene
    // is active while it loads.
    engine::SceneObject* made = CoinTemplate ? engine::Instantiate(CoinTemplate, &object()) : nullptr;
    SceneCoin* coin = made ? made->GetComponent<SceneCoin>() : nullptr;
    if (!coin) {
        if (!std::exchange(templateWarned, true)) {
            engine::Log::Warning("SceneCoinController on \"" + object().name() + "\": its coin template makes no coin");
        }
        if (made) engine::Destroy(made);
        return nullptr;
    }
    coin->Value = 0;
    // Subscribed once, at making, so reusing a coin does not add a second listener.
    Listen(coin->Landed, [](SceneCoin& paid) { ReturnCoin(paid); });
    CoinStack().push_back(coin->self<SceneCoin>());
    Coins().push_back(coin->self<SceneCoin>());
    return coin;
}
