#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The 16 named collision layers and which of them touch each other. Layer 0 is "Default"; scene
// data names the rest (PhysicsSettings). Contacts and queries both follow the matrix.
class PhysicsLayers {
public:
    static constexpr int kCount = 16;
    static constexpr std::uint16_t kAll = 0xFFFF;

    // -1 for a name no layer has.
    static int IndexOf(std::string_view name);
    static const std::string& NameOf(int layer);
    // The layers' bits for a list of names; unknown names are left out with a warning.
    static std::uint16_t Mask(const std::vector<std::string>& names);
    static std::uint16_t CollidesWith(int layer);
    static void SetName(int layer, std::string name);
    static void SetCollision(int a, int b, bool collide);
    // Back to one "Default" layer that touches everything.
    static void Reset();
};

}  // namespace engine
