#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

class RoomObject;
class SceneCoin;

// The pool of the room's tappable coins. Coins are made from a hidden template, a few up front and
// more only when none is free, and never destroyed; every room load takes back the coins still
// lying, while a coin already tapped is still paid when its icon lands.
class SceneCoinController : public engine::Component {
public:
    // Published when it is created: the last one made wins.
    static inline engine::Ref<SceneCoinController> instance;

    // The free coins, hidden, last returned on top.
    static std::vector<engine::Ref<SceneCoin>>& CoinStack();
    // Every coin the pool made, in order of making.
    static std::vector<engine::Ref<SceneCoin>>& Coins();

    std::shared_ptr<engine::ObjectTemplate> CoinTemplate;
    int PreMadeCoins = 5;

    // A free coin of that value shown at the point; nothing, with a warning, when no coin can be made.
    void SpawnCoinAtPosition(engine::Vec2 Position, int Value);
    // A free coin, made when none is left; none when the template makes no coin.
    SceneCoin* GetCoin();
    // Hidden, worth nothing, free again.
    static void ReturnCoin(SceneCoin& coin);
    // Every coin lying in the room goes back to the pool unpaid.
    void ClearCoins(RoomObject& roomID);

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

private:
    SceneCoin* InstantiateNewCoin();

    bool templateWarned = false;  // a template that makes no coin is said once
};
