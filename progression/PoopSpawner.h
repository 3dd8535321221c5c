#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

// A room's count of droppings, kept under the room's key. The room carries its settings (where
// droppings lie, how often and how many, the coins they leave), but nothing spawns droppings yet:
// the spawner does nothing of itself.
class PoopSpawner : public engine::Component {
public:
    static constexpr int kDustPuffs = 4;
    static std::string PoopsKey(int room) { return "PoopsInRoom_" + std::to_string(room); }

    int roomID = -1;
    int minsBetweenPoops = 1;
    int maxPoops = 5;
    std::vector<engine::Vec3> poopPositions;
    int totalPoops = 0;
    std::vector<std::shared_ptr<engine::ObjectTemplate>> coinTemplates;

    void Fields(engine::FieldBinder& f) override;

    // A dropping at `poopPosition` was tapped away: a puff of dust there, one fewer counted and kept.
    void TotalPoopsMinusOne(engine::Vec3 poopPosition);
};
