/*
 * Fills one grid page from the list the shown shelf offers, giving each slot its wearable or
 * blanking it. The page number comes from the carousel base, and the chosen wearable is reported
 * back to the shelf so that its highlight follows the redraw.
 */
#include "progression/wardrobe/BoutiqueLogPage.h"

#include <cmath>

#include "engine/assets/FieldBinder.h"
#include "progression/wardrobe/BoutiqueShelf.h"
#include "progression/wardrobe/BoutiqueSlot.h"

int BoutiqueLogPage::totalItems() {
    const BoutiqueShelf* shelf = BoutiqueShelf::Shown();
    return shelf ? static_cast<int>(shelf->ShownList().size()) : 0;
}

int BoutiqueLogPage::PageLimit() { return PagesFor(totalItems(), totalSlots); }

void BoutiqueLogPage::Fields(engine::FieldBinder& f) {
    CarouselPage::Fields(f);
    f("DisabledColor", DisabledColor);
}

bool BoutiqueLogPage::IsCentred(float driftAtStart) const { return std::abs(driftAtStart) < 1; }

void BoutiqueLogPage::DrawItems() {
    static const std::vector<std::shared_ptr<BoutiqueSObject>> none;
    BoutiqueShelf* shelf = BoutiqueShelf::Shown();
    const auto& list = shelf ? shelf->ShownList() : none;
    const auto& slots = Slots(slotCache, slotsGathered);
    const int n = static_cast<int>(slots.size());
    for (int i = 0; i < n; ++i) {
        BoutiqueSlot* slot = slots[i].Get();
        if (!slot) continue;
        // With 12 slots, slot 3 of page 2 holds entry 2 * 12 + 3 = 27; in a list of 20 that slot
        // is blanked.
        const long index = static_cast<long>(CurrentPage()) * n + i;
        // Without a shelf the list is empty, so no index passes and shelf is not null inside.
        if (const auto at = engine::SafeIndex(list.size(), index)) {
            slot->InjectData(list[*at]);
            if (shelf->isCurrentlySelected(list[*at].get())) shelf->ItemSlotSelected(*slot);
        } else {
            slot->DisableSlot();
        }
    }
}
