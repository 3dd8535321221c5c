/*
 * Switches a badge between two looks, the kind's own icon or the chosen wearable's picture with
 * its take-off button. Equip and Unequip each set every part, so either may be called in any state
 * and as often as needed.
 */
#include "progression/wardrobe/BoutiqueUISelected.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"

namespace {

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.Get()) i->SetEnabled(shown);
}

}  // namespace

void BoutiqueUISelected::Fields(engine::FieldBinder& f) {
    // "type" names the component itself in scene files.
    f("boutiqueType", type);
    f("unequipBtn", unequipBtn);
    f("typeImg", typeImg);
    f("bgImg", bgImg);
    f("itemImg", itemImg);
}

void BoutiqueUISelected::Equip(const std::shared_ptr<engine::Sprite>& img, engine::Color baseColor) {
    if (!img) return Unequip();
    if (engine::Image* item = itemImg.Get()) {
        item->sprite = img;
        item->color = baseColor;
    }
    ShowImage(itemImg, true);
    ShowImage(bgImg, true);
    engine::SetShown(unequipBtn, true);
    ShowImage(typeImg, false);
}

void BoutiqueUISelected::Unequip() {
    engine::SetShown(unequipBtn, false);
    // The old sprite stays on the hidden image; the next Equip replaces it.
    ShowImage(itemImg, false);
    ShowImage(bgImg, true);
    ShowImage(typeImg, true);
}

void BoutiqueUISelected::SetColor(engine::Color value) {
    if (engine::Image* bg = bgImg.Get()) bg->color = value;
}

void BoutiqueUISelected::SetColorText(const std::string& value) {
    if (const auto colour = engine::Color::FromHex(value)) return SetColor(*colour);
    // Text that is no colour leaves the background as it was.
    engine::Log::Warning("BoutiqueUISelected: \"" + value + "\" is no colour");
}
