/*
 * Keeps one table for the whole program: a name for each layer and a 16-bit mask of the layers it
 * touches. Lookups turn names into numbers and bits, and out-of-range numbers are ignored or
 * answer with nothing.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>

#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {

namespace {

struct LayerTable {
    std::array<std::string, PhysicsLayers::kCount> names;
    std::array<std::uint16_t, PhysicsLayers::kCount> masks;
    LayerTable() { Clear(); }
    void Clear() {
        names.fill("");
        names[0] = "Default";
        masks.fill(PhysicsLayers::kAll);
    }
};

LayerTable& Table() {
    static LayerTable table;
    // A static is initialised once, so the reset callback is registered a single time, on first
    // use of the table.
    static const bool resets = (StaticState::OnReset([] { table.Clear(); }), true);
    (void)resets;
    return table;
}

bool Valid(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }

}  // namespace

int PhysicsLayers::IndexOf(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Table().names;
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

const std::string& PhysicsLayers::NameOf(int layer) {
    static const std::string none;
    return Valid(layer) ? Table().names[layer] : none;
}

std::uint16_t PhysicsLayers::Mask(const std::vector<std::string>& names) {
    std::uint16_t mask = 0;
    for (const std::string& name : names) {
        const int layer = IndexOf(name);
        if (layer < 0) {
            Log::Warning("Physics layer mask names '" + name + "', which is no layer");
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9.
        mask = static_cast<std::uint16_t>(mask | (1u << layer));
    }
    return mask;
}

std::uint16_t PhysicsLayers::CollidesWith(int layer) { return Valid(layer) ? Table().masks[layer] : 0; }

void PhysicsLayers::SetName(int layer, std::string name) {
    if (Valid(layer)) Table().names[layer] = std::move(name);
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    auto& masks = Table().masks;
    const auto bitA = static_cast<std::uint16_t>(1u << a), bitB = static_cast<std::uint16_t>(1u << b);
    // Both rows change, so the matrix stays symmetric: parting layers 1 and 3 clears bit 3 in
    // masks[1] and bit 1 in masks[3].
    masks[a] = static_cast<std::uint16_t>(collide ? masks[a] | bitB : masks[a] & ~bitB);
    masks[b] = static_cast<std::uint16_t>(collide ? masks[b] | bitA : masks[b] & ~bitA);
}

void PhysicsLayers::Reset() { Table().Clear(); }

}  // namespace engine
