/*
 * Fits a card around a text and the row of buttons under it. Awake fills in a missing card from
 * its own object. Fit then measures the text, sizes the card, updates the layouts in between, and
 * last sizes the text and moves the buttons.
 */
#include "rooms/LootCard.h"

#include <algorithm>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"

void LootCard::Fields(engine::FieldBinder& f) {
    f("card", card);
    f("text", text);
    f("buttons", buttons);
    f("minHeight", minHeight);
    f("gap", gap);
    f("margin", margin);
}

void LootCard::Awake() {
    if (!card) card = engine::RefTo(object().GetComponent<engine::RectTransform>());
}

void LootCard::Fit() {
    engine::RectTransform* textRect = text ? text->object().GetComponent<engine::RectTransform>() : nullptr;
    if (!card || !textRect) {
        engine::Log::Warning("LootCard on " + object().name() + ": no card or text to fit");
        return;
    }
    const bool withText = text->object().activeInHierarchy();
    const float lines = withText ? text->GetPreferredHeight(textRect->rect().width) : 0;
    // Measured down from the card's top, where the text hangs.
    const float buttonsTop = -textRect->anchoredPosition.y + lines + gap;
    float buttonHeight = 0;
    for (const auto& button : buttons) {
        if (button) buttonHeight = std::max(buttonHeight, button->rect().height);
    }
    // With the text 20 down and 150 tall, a gap of 6, buttons 60 high and a margin of 10, the row
    // starts at 176 and the card becomes 246; a text 100 tall needs 196 and leaves it at 220.
    card->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical,
                                    withText ? std::max(minHeight, buttonsTop + buttonHeight + margin) : minHeight);
    if (!withText) return;
    // What lies between the card and its text follows the card's new size at once, not at the next frame.
    std::vector<engine::RectTransform*> between;
    for (engine::RectTransform* r = textRect->parentRect(); r && r != card.Get(); r = r->parentRect()) between.push_back(r);
    // The list was gathered from the text outwards, so it is walked backwards: a parent is laid
    // out before its child.
    for (auto it = between.rbegin(); it != between.rend(); ++it) (*it)->ApplyLayout();
    textRect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, lines);
    for (const auto& button : buttons) {
        if (button) button->SetAnchoredPosition({button->anchoredPosition.x, -buttonsTop});
    }
}
