/*
 * Keeps the box's label and presence in step with the game: a gem change or an unlocked cat
 * redraws the price, and an unlock also hides the box once HasPetToGive fails. Hiding is one-way
 * here; only EnableBox shows it again. A tap leads to the reveal that BFDManager supplies, and
 * does nothing without one.
 */
#include "pets/SceneCatBox.h"

#include "core/popups/PopUpManager.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pets/CatPurchaser.h"
#include "pets/LocalizedCounter.h"
#include "rooms/BFDManager.h"
#include "rooms/CatManager.h"

void SceneCatBox::Fields(engine::FieldBinder& f) { f("label", label); }

void SceneCatBox::Awake() {
    Listen(Inventory::GemCountChanged, [this](int) { UpdateText(); });
    Listen(CatManager::CatUnlocked, [this](int cat) { UpdateNewCatText(cat); });
}

void SceneCatBox::EnableBox() { object().SetActive(true); }

void SceneCatBox::DisableBox() { object().SetActive(false); }

void SceneCatBox::PlaceBox(engine::Vec2 NewPosition) {
    object().transform().SetPosition(NewPosition);
    UpdateText();
}

void SceneCatBox::UpdateText() {
    if (label) label->SetText(LocalizedCounter::Counter(eCurrencyType::gem, CatPurchaser::Price()));
}

void SceneCatBox::UpdateNewCatText(int) {
    UpdateText();
    if (!HasPetToGive()) DisableBox();
}

bool SceneCatBox::HasPetToGive() {
    return CatManager::UnlockedCats().size() < static_cast<std::size_t>(CatManager::MaxCats) &&
           CatPurchaser::AnyCatLeft();
}

void SceneCatBox::OnPointerClick(engine::PointerEventData&) {
    engine::SceneObject* reveal = BFDManager::PetBoxReveal("SceneCatBox");
    PopUpManager* popUps = PopUpManager::instance.Get();
    if (!reveal) return;
    if (!popUps) {
        // With no pop-up manager there is no stack to join, so the reveal is switched on directly.
        reveal->SetActive(true);
        return;
    }
    // Closing comes first, or it would take the reveal down too.
    popUps->CloseAll(-1);
    popUps->OpenPopUp(reveal);
}
