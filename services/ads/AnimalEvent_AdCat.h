#pragma once

#include <array>

#include "engine/ui/PointerHandlers.h"
#include "pets/AnimalEvent.h"

// The ad angel: a tap shows a video that pays a shower of coins, and the angel then stays away
// for three hours, whether a video played or not.
class AnimalEvent_AdCat : public AnimalEvent, public engine::IPointerClickHandler {
public:
    static constexpr const char* AdAngelKey = "ADANGEL";
    static constexpr int StayAwayHours = 3;
    static constexpr int RewardIcons = 10;
    // The angel's feet, below its middle, where the poof and the coins start.
    static constexpr float FeetBelow = 1.458f;

    void OnPointerClick(engine::PointerEventData& data) override;

    void Spawn(AnimalEventNode& node) override;
    void Despawn() override;
    void OnTap() override;
    void Destroy() override;
    // The video's reward: nine single coins and a last icon with the table's ad reward.
    void SpawnReward();

private:
    engine::Vec2 Feet() const;
};
