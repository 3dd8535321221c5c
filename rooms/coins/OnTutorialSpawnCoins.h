#pragma once

#include "engine/scene/Component.h"

// Strews a new player's room with coins to tap: twenty coins of five around the room's coin drop
// points, once, as the room starts, unless the tutorial is over.
class OnTutorialSpawnCoins : public engine::Component {
public:
    static constexpr int kCoins = 20;
    static constexpr int kCoinValue = 5;

    void Start() override;
};
