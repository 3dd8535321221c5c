// A counter on a localised label: the balance, capped, out of the pet box's price, before or after
// the text, drawn again whenever the label draws.
#include <gtest/gtest.h>

#include <string>

#include "core/localisation/LanguageLocalize.h"
#include "core/wallet/Inventory.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "pets/LocalizedCounter.h"
#include "support/Harness.h"

namespace {

// Builds the label while its object is inactive, so that the localiser and the counter have their
// references and settings before they are first enabled. Activating it at the end makes the first
// draw happen with everything in place. The object belongs to the harness's scene.
engine::SceneObject* CountedLabel(test::Harness& game, eCurrencyType type, eProductType product, bool before) {
    engine::SceneObject* object = game.Create("Counted");
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>()->sizeDelta = {300, 100};
    auto* label = object->AddComponent<engine::Label>();
    auto* localizer = object->AddComponent<LanguageLocalize>();
    localizer->label = engine::RefTo(label);
    localizer->id = "General_Buy";
    auto* counter = object->AddComponent<LocalizedCounter>();
    counter->lLocalizer = engine::RefTo(localizer);
    counter->type = type;
    counter->productType = product;
    counter->Before = before;
    object->SetActive(true);
    return object;
}

std::string TextOf(engine::SceneObject* object) { return object->GetComponent<engine::Label>()->text(); }

TEST(LocalizedCounter, TheBalanceOutOfThePriceStandsAfterOrBeforeTheText) {
    test::Harness game;
    Inventory::AddGem(3);
    Inventory::AddCoins(40);
    // The price is 15 here. 3 gems give 3/15, while 40 coins are capped and read 15/15. The free
    // type shows a count of 0 with the gem's sprite, although 3 gems are held. A counter after the
    // text starts on a new line, and one before it joins the text directly.
    struct Case {
        eCurrencyType type;
        eProductType product;
        bool before;
        const char* text;
    };
    for (const Case& c : {Case{eCurrencyType::gem, eProductType::cat, false, "Buy! \n3/15<sprite=26>"},
                          Case{eCurrencyType::coin, eProductType::none, true, "15/15<sprite=29>Buy!"},
                          Case{eCurrencyType::free, eProductType::none, false, "Buy! \n0/15<sprite=26>"}}) {
        EXPECT_EQ(TextOf(CountedLabel(game, c.type, c.product, c.before)), c.text);
    }
}

TEST(LocalizedCounter, ItFollowsTheBalanceOnlyWhenTheLabelDrawsAgain) {
    test::Harness game;
    Inventory::AddGem(3);
    engine::SceneObject* counted = CountedLabel(game, eCurrencyType::gem, eProductType::cat, false);
    // The balance is now 5, but the label must go on showing 3 until it draws again.
    Inventory::AddGem(2);
    EXPECT_EQ(TextOf(counted), "Buy! \n3/15<sprite=26>");
    // Switching the object off and on enables the label again, which is what makes it draw and the
    // counter read the new balance.
    counted->SetActive(false);
    counted->SetActive(true);
    EXPECT_EQ(TextOf(counted), "Buy! \n5/15<sprite=26>");
    EXPECT_EQ(counted->GetComponent<LocalizedCounter>()->MaxCount, 15) << "a pet's counter takes the price as its cap";
}

}  // namespace
