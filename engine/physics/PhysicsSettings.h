#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace engine {

// Two layers whose colliders pass through each other.
struct LayerPair {
    std::string a, b;
    void Fields(FieldBinder& fields);
};

// The physics world's data, set in a scene file: gravity, units, the layers' names (by number,
// "Default" on 0 unless renamed) and the layer pairs that never touch. Applied when it wakes.
class PhysicsSettings : public Component {
public:
    Vec2 gravity{0, -9.81f};
    float unitsPerMetre = 1;
    std::vector<std::string> layers;
    std::vector<LayerPair> ignoredPairs;

    void Awake() override;
    void Fields(FieldBinder& fields) override;
};

}  // namespace engine
