/*
 * Fills the album's slots from the room's ordered pet list and tells listeners which page stands
 * in the middle. A move takes its page number from the linked partner page, publishes it if this
 * page is centred, and then redraws. Drawing reads ownership afresh, so it can be repeated after a
 * change; the one preference it writes is the newest-pet key.
 */
#include "pets/CatLogPage.h"

#include <algorithm>
#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"
#include "pets/CatLogSlot.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"

void CatLogPage::Fields(engine::FieldBinder& f) {
    CarouselPage::Fields(f);
    f("dogsComplete", dogsComplete);
    f("newDogBFDUI", newDogBFDUI);
}

// Adding the strip's offset cancels the scroll: a page at 3 units on a strip at -3 gives 0 and is
// centred, while a page exactly one unit off either way is not.
bool CatLogPage::AtCentre() const {
    const engine::SceneObject* strip = object().parent();
    const float stripX = strip ? strip->transform().localPosition().x : 0;
    const float x = (object().transform().localPosition().x + stripX) / WorldUnit();
    return x > -1 && x < 1;
}

void CatLogPage::OnPublishing() {
    engine::Log::Warning("Fixed Update OnPageChanged to : " + std::to_string(mainPage));
}

void CatLogPage::MoveToPage(int Direction) {
    if (const CarouselPage* partner = LinkedPage.Get()) SetCurrentPage(partner->CurrentPage() + Direction);
    if (AtCentre()) {
        mainPage = CurrentPage();
        if (!PageChanged.Empty()) {
            engine::Log::Warning("MoveToPage OnPageChanged to : " + std::to_string(mainPage));
            PageChanged(mainPage);
        }
    }
    DrawItems();
}

void CatLogPage::DrawItems() {
    const int room = LoadedRoom::ID();
    const std::vector<int> ordered = CatManager::OrderedCats();
    const auto& slots = Slots(slotCache, slotsGathered);
    const int n = static_cast<int>(slots.size());
    for (int i = 0; i < n; ++i) {
        CatLogSlot* slot = slots[i].Get();
        if (!slot) continue;
        // The number of slots found is the page size. With nine, slot 5 of page 1 is index 14, the
        // last of fifteen pets; slot 6 gives 15 and is hidden.
        const int index = CurrentPage() * n + i;
        const auto at = engine::SafeIndex(ordered.size(), index);
        if (index >= CatManager::MaxCats || !at) {
            slot->DisableSlot();
            continue;
        }
        const int id = ordered[*at];
        if (!ItemManager::IsDogUnlocked(id, room)) {
            slot->ShowAsLocked(CatManager::UnknownCat());
            continue;
        }
        slot->InjectData(CatManager::GetUnicornFace(id), CatManager::GetColor(id, eCatPart::eyes),
                         CatManager::GetColor(id, eCatPart::mouth), id);
        // The newest pet is pointed out once, by the album; the wardrobe's picker has no marker
        // and leaves it for the album.
        engine::SceneObject* marker = newDogBFDUI.Get();
        if (!marker || id != engine::Prefs().GetInt(NewestPetKey, -1)) continue;
        // Cleared before the marker shows, so later draws no longer match this id and the marker
        // is placed once.
        engine::Prefs().SetInt(NewestPetKey, -1);
        // The window may still be growing in: the slot's own frame scales with it, the screen does not.
        marker->transform().SetPosition(slot->object().transform().TransformPoint({0, -kMarkerDrop}));
        marker->SetActive(true);
        if (static_cast<int>(CatManager::UnlockedCats().size()) == CatManager::MaxCats) engine::SetShown(dogsComplete, true);
    }
}
