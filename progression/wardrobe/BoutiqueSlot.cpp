/*
 * Draws one wearable into a grid cell and passes taps on to the shelf. InjectData picks the
 * background and price from ownership and currency and remembers that background, which SelectSlot
 * covers and DeselectSlot brings back. The background colour doubles as state: a cell painted
 * transparent does not react to taps.
 */
#include "progression/wardrobe/BoutiqueSlot.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/wardrobe/BoutiqueShelf.h"
#include "rooms/wardrobe/BoutiqueManager.h"

namespace {

void ShowPrice(const engine::Ref<engine::Label>& label, bool shown, const std::string& text = {}) {
    engine::Label* price = label.Get();
    if (!price) return;
    // The text is touched only when the price shows, so a hidden label keeps its old one.
    if (shown) price->SetText(text);
    price->object().SetActive(shown);
}

}  // namespace

void BoutiqueSlot::Fields(engine::FieldBinder& f) {
    f("ItemRenderer", ItemRenderer);
    f("goldCost", goldCost);
    f("gemCost", gemCost);
    f("isNewObj", isNewObj);
    f("goldColor", goldColor);
    f("gemColor", gemColor);
    f("ownColor", ownColor);
    f("selectedColor", selectedColor);
    f("transparent", transparent);
}

engine::Image* BoutiqueSlot::Background() {
    if (!background) background = engine::RefTo(object().GetComponent<engine::Image>());
    return background.Get();
}

void BoutiqueSlot::SetBackground(engine::Color colour) {
    if (engine::Image* image = Background()) image->color = colour;
}

void BoutiqueSlot::InjectData(std::shared_ptr<BoutiqueSObject> obj) {
    // Set before anything else, since SelectSlot below would blank a cell not marked as shown.
    shown = true;
    slotObj = std::move(obj);
    if (engine::Image* picture = ItemRenderer.Get()) {
        picture->SetEnabled(true);
        picture->sprite = slotObj ? slotObj->GetShopSprite() : nullptr;
        picture->color = slotObj ? slotObj->baseColor : engine::Color{1, 1, 1, 1};
    }
    // An owned wearable shows no price or new mark, even when flagged isNew, and leaves here
    // without looking at the highlight.
    if (slotObj && BoutiqueManager::IsWereableUnlocked(*slotObj)) {
        unlocked = true;
        SetBackground(ownColor);
        ShowPrice(goldCost, false);
        ShowPrice(gemCost, false);
        engine::SetShown(isNewObj, false);
        bgUnselectedColor = ownColor;
        return;
    }
    const eCurrencyType currency = slotObj ? slotObj->currency : eCurrencyType::free;
    const std::string price = slotObj ? std::to_string(slotObj->price) : std::string();
    if (currency == eCurrencyType::coin) {
        SetBackground(goldColor);
        ShowPrice(goldCost, true, price + "<sprite=29>");
        ShowPrice(gemCost, false);
    } else if (currency == eCurrencyType::gem) {
        SetBackground(gemColor);
        ShowPrice(gemCost, true, price + "<sprite=26>");
        ShowPrice(goldCost, false);
    } else {
        // A wearable with any other currency, or no wearable at all, ends up clear, which OnTap
        // takes as not selectable.
        SetBackground(transparent);
        ShowPrice(goldCost, false);
        ShowPrice(gemCost, false);
    }
    engine::SetShown(isNewObj, slotObj && slotObj->isNew);
    const engine::Image* image = Background();
    // Taken before the highlight is painted, or DeselectSlot would restore selectedColor.
    bgUnselectedColor = image ? image->color : transparent;
    unlocked = false;
    const BoutiqueShelf* shelf = BoutiqueShelf::Shown();
    if (shelf && shelf->HighlightedSlot() == this) SelectSlot();
}

// slotObj keeps the last wearable; shown is what tells that the cell is empty.
void BoutiqueSlot::DisableSlot() {
    shown = false;
    if (engine::Image* picture = ItemRenderer.Get()) picture->SetEnabled(false);
    unlocked = false;
    SetBackground(transparent);
    ShowPrice(goldCost, false);
    ShowPrice(gemCost, false);
    engine::SetShown(isNewObj, false);
}

void BoutiqueSlot::SelectSlot() {
    // An empty cell must stay clear, whoever asks to highlight it.
    if (!shown) return DisableSlot();
    SetBackground(selectedColor);
}

void BoutiqueSlot::DeselectSlot() {
    if (!shown) return DisableSlot();
    SetBackground(bgUnselectedColor);
}

void BoutiqueSlot::OnTap() {
    const engine::Image* image = Background();
    if (!image || image->color == transparent) return;
    if (BoutiqueShelf* shelf = BoutiqueShelf::Shown()) shelf->ItemSlotSelected(*this);
}
