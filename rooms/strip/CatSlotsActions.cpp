/*
 * Answers which slots are out, free or holding a given pet by asking each slot OnTheft at the
 * moment of the call, so no separate count has to be kept in step with the stored dates.
 */
#include "rooms/strip/CatSlotsActions.h"

#include <algorithm>
#include <string>

#include "engine/util/Log.h"

void CatSlotsActions::Awake() { Instance = self<CatSlotsActions>(); }

CatSlot* CatSlotsActions::GetSlot(int index) {
    if (index >= 0 && index < NumberOfSlots) return &_slots[static_cast<std::size_t>(index)];
    engine::Log::Warning("CatSlotsActions: there is no trip slot " + std::to_string(index));
    return nullptr;
}

int CatSlotsActions::GetTotalFreeSlots() const {
    return NumberOfSlots - static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](const CatSlot& s) { return s.OnTheft(); }));
}

bool CatSlotsActions::AreSlotsFull() const { return GetTotalFreeSlots() == 0; }

bool CatSlotsActions::IsCatOutside(int UniqueID) const {
    return std::any_of(_slots.begin(), _slots.end(),
                       [UniqueID](const CatSlot& s) { return s.OnTheft() && s.GetCatSkinID() == UniqueID; });
}

// The lowest free index wins. Nothing is reserved: the same slot is returned again until a date is
// set on it.
CatSlot* CatSlotsActions::GetFreeSlot() {
    for (CatSlot& slot : _slots)
        if (!slot.OnTheft()) return &slot;
    return nullptr;
}
