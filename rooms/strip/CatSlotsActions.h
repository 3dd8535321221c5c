#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "rooms/strip/CatSlot.h"

// The trip strip's three stored slots, for the strip and for whoever asks whether a pet is out.
class CatSlotsActions : public engine::Component {
public:
    static constexpr int NumberOfSlots = 3;
    static inline engine::Ref<CatSlotsActions> Instance;

    void Awake() override;

    std::array<CatSlot, NumberOfSlots>& slots() { return _slots; }
    // None, with a warning, for an id past the strip.
    CatSlot* GetSlot(int index);
    int GetTotalFreeSlots() const;
    bool AreSlotsFull() const;
    bool IsCatOutside(int UniqueID) const;
    CatSlot* GetFreeSlot();

private:
    std::array<CatSlot, NumberOfSlots> _slots{CatSlot(0), CatSlot(1), CatSlot(2)};
};
