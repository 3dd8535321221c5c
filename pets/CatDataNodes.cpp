/*
 * Reads and writes one place directly in the preference store; catID is a copy that GetCat does
 * not refresh.
 */
#include "pets/CatDataNodes.h"

#include <cstdint>
#include <variant>

#include "engine/store/PrefStore.h"

CatDataNodes::CatDataNodes(int room, int node, int cat) : roomID(room), nodeID(node), catID(cat) {}

// GetCat builds its key from roomID and nodeID, so both must stay declared before catID.
CatDataNodes::CatDataNodes(int room, int node) : roomID(room), nodeID(node), catID(GetCat()) {}

std::string CatDataNodes::Key(int room, int node) {
    return "Room_" + std::to_string(room) + "_Slot_" + std::to_string(node);
}

int CatDataNodes::GetCat() const {
    const auto stored = engine::Prefs().Value(Key());
    if (!stored) return NoCat;
    const auto* id = std::get_if<std::int32_t>(&*stored);
    return id ? *id : -1;
}

bool CatDataNodes::HasCatAtNode() const { return engine::Prefs().HasKey(Key()); }

void CatDataNodes::SetFree() {
    catID = NoCat;
    // HasCatAtNode looks only for the key, so a free place must have none; storing NoCat would
    // count as taken.
    engine::Prefs().DeleteKey(Key());
}

void CatDataNodes::SetCatID(int value) {
    catID = value;
    engine::Prefs().SetInt(Key(), value);
}
