/*
 * Recounts the pets that are out each time it is enabled, from the return dates stored per room,
 * and chooses between the send button, the explanation and a small counter. Nothing is recounted
 * while it stays enabled.
 */
#include "rooms/status/StealSendCounter.h"

#include <string>

#include "core/save/DateEvents.h"
#include "core/widgets/AnimatedButton.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/DateTime.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rooms/CatTravelController.h"

void StealSendCounter::Fields(engine::FieldBinder& f) {
    f("sendButton", sendButton);
    f("explinationButton", explinationButton);
    f("counter", counter);
}

void StealSendCounter::OnEnable() {
    Sended = 0;
    engine::SetShown(explinationButton, false);
    engine::SetShown(sendButton, true);
    int stored = 0;
    for (int room = 0; room < kRoomsChecked; ++room) {
        const std::string key = CatTravelController::ReturnDateKey(room);
        // A room with no stored date adds to neither count. A room whose date is the minimum adds
        // to `stored` only, while one whose date has passed but was not collected still counts as
        // out.
        if (!engine::Prefs().HasKey(key)) continue;
        ++stored;
        // The collected trip writes the minimum date back; any date the store can read is compared,
        // whatever text form it was written in.
        if (DateEvents::GetDate(key) != engine::DateTime::MinValue()) ++Sended;
    }
    if (counter) {
        // Three rooms must have a date on record: two dates, both out, show no counter, while
        // three dates with one out show "1/3".
        const bool shown = stored >= kMaxOut && Sended > 0;
        counter->object().SetActive(shown);
        if (shown) counter->SetText(std::to_string(Sended) + "/" + std::to_string(kMaxOut));
    }
    if (Sended >= kMaxOut) {
        engine::SetShown(sendButton, false);
        engine::SetShown(explinationButton, true);
    }
}

void StealSendCounter::SetStealButton(bool status) {
    if (!sendButton) return;
    // The button and its animated counterpart each keep their own flag, so both are set where
    // present.
    if (auto* button = sendButton->GetComponent<engine::Button>()) button->interactable = status;
    if (auto* animated = sendButton->GetComponent<AnimatedButton>()) animated->interactable = status;
}
