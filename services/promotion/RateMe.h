#pragma once

#include "core/popups/IBackKeyHandler.h"
#include "engine/scene/Component.h"
#include "rooms/eTheftTypes.h"

// The rate-me prompt: asking after a trip was sent, rating, refusing, and putting it off, which the
// back key does.
class RateMe : public engine::Component, public IBackKeyHandler {
public:
    static constexpr const char* NextRateMomentKey = "NextRateMoment";
    static constexpr const char* RatedKey = "Rated";

    // Heard on every send (CatTravelController::CatSendToSteal): opens the prompt from the 13th
    // collected trip on before an item trip, the 26th before a coin trip, unless the player rated
    // or refused ("Rated" 1) or put it off to a moment still ahead.
    static void AskAfterTrip(eTheftTypes kind);

    // Never asks again and opens the game's store page (Android's on Android, iOS's elsewhere);
    // with no page in the settings the answer is kept and nothing opens.
    void RateNow();
    // Never asks again.
    void NoRate();
    // The prompt comes back in two days by the device clock; it closes now.
    void AskLater();
    // The back key puts it off.
    void OnBackKey() override { AskLater(); }
};
