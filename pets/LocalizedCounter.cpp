/*
 * Adds a balance counter to a label after its localizer has drawn the text. Awake ties AddText to
 * TextChanged; enabling and disabling only ask for a redraw, and AddText looks at enabled() to
 * decide whether the counter goes on.
 */
#include "pets/LocalizedCounter.h"

#include <algorithm>

#include "core/localisation/LanguageLocalize.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "pets/CatPurchaser.h"

namespace {

int Balance(eCurrencyType type) {
    switch (type) {
        case eCurrencyType::coin: return Inventory::GetCoinCount();
        case eCurrencyType::gem: return Inventory::GetGemCount();
        default: return 0;
    }
}

}  // namespace

void LocalizedCounter::Fields(engine::FieldBinder& f) {
    f("lLocalizer", lLocalizer);
    // "type" names the component itself in the scene data.
    f("currency", type);
    f("productType", productType);
    f("MaxCount", MaxCount);
    f("Before", Before);
}

void LocalizedCounter::Awake() {
    if (!lLocalizer) {
        engine::Log::Warning("LocalizedCounter on '" + object().name() + "' has no label to count on");
        return;
    }
    Listen(lLocalizer->TextChanged, [this](LanguageLocalize& localizer) { AddText(localizer); });
}

void LocalizedCounter::OnEnable() {
    if (lLocalizer) lLocalizer->DrawText();
}

void LocalizedCounter::OnDisable() {
    if (lLocalizer) lLocalizer->DrawText();
}

// The cap limits the balance alone, not the price: a balance of 20 with cap 15 and price 5 gives
// "15/5" and the icon.
std::string LocalizedCounter::Counter(eCurrencyType type, int cap) {
    return std::to_string(std::min(Balance(type), cap)) + "/" + std::to_string(CatPurchaser::Price()) +
           Inventory::GetEmojiCode(type);
}

void LocalizedCounter::AddText(LanguageLocalize& localizer) {
    if (!enabled() || !localizer.label) return;
    // Read again at each draw and written over the value from the scene data, so with a price of 5
    // a balance of 8 shows as "5/5".
    if (productType == eProductType::cat) MaxCount = CatPurchaser::Price();
    engine::Label& label = *localizer.label;
    const std::string counter = Counter(type, MaxCount);
    label.SetText(Before ? counter + label.text() : label.text() + " \n" + counter);
}
