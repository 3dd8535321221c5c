/*
 * Hides the box at start if its gift is gone, and otherwise turns a tap into a free reveal whose
 * gift is settled by the next CatUnlocked event.
 */
#include "pets/NewCatBox.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "pets/BFD_NewCat.h"
#include "rooms/BFDManager.h"
#include "rooms/CatManager.h"

namespace {

// Counts from 1, so owning pet 0 alone does not hide the box.
bool OwnsACatOfTheLine() {
    for (int cat = 1; cat < CatManager::MaxCats; ++cat) {
        if (engine::Prefs().HasKey("Cat_" + std::to_string(cat))) return true;
    }
    return false;
}

}  // namespace

void NewCatBox::Fields(engine::FieldBinder& f) { f("UniqueCatBoxID", UniqueCatBoxID); }

void NewCatBox::Awake() {
    if (engine::Prefs().HasKey(TakenKey()) || OwnsACatOfTheLine()) DisableItem();
}

void NewCatBox::OnPointerClick(engine::PointerEventData&) { OnTap(); }

void NewCatBox::OnTap() {
    // A free reveal is already under way, so a second tap must not connect again.
    if (BFD_NewCat::isFree) return;
    engine::SceneObject* reveal = BFDManager::PetBoxReveal("NewCatBox");
    if (!reveal) return;
    redeemed = CatManager::CatUnlocked.Connect([this](int cat) { OnCatRedeemed(cat); });
    BFD_NewCat::isFree = true;
    reveal->SetActive(true);
}

void NewCatBox::OnCatRedeemed(int) {
    redeemed.Disconnect();
    // Stored when a pet arrives and not at the tap, so an opened reveal alone does not use up the
    // gift.
    engine::Prefs().SetInt(TakenKey(), 1);
    DisableItem();
}
