#pragma once

#include <string>

#include "core/wallet/eCurrencyType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "pets/eProductType.h"

class LanguageLocalize;

// Adds the player's balance out of the pet box's price to a localised label, for example "3/5"
// and the gem icon: once when created, then every time the label draws its text again. Disabled,
// the label shows its text alone (a free gift counts nothing).
class LocalizedCounter : public engine::Component {
public:
    engine::Ref<LanguageLocalize> lLocalizer;
    eCurrencyType type = eCurrencyType::coin;
    eProductType productType = eProductType::none;
    // The most of the balance shown; the pet's price when counting towards a pet.
    int MaxCount = 15;
    // The counter in front of the text, else on a line after it.
    bool Before = false;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddText(LanguageLocalize& localizer);

    // The balance of `type`, at most `cap`, "/", the pet box's price, and the currency's icon.
    static std::string Counter(eCurrencyType type, int cap);
};
