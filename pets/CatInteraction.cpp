/*
 * Turns a pet's mood event into one run of a care tool. Start subscribes to Doggo's event, and
 * each request passes the filters in CallCatInteraction before the matching tool of the window
 * begins.
 */
#include "pets/CatInteraction.h"

#include "engine/assets/FieldBinder.h"
#include "engine/util/Log.h"
#include "pets/CatInteractionUI.h"
#include "rooms/Doggo.h"

void CatInteraction::Fields(engine::FieldBinder& f) { f("catInteractionUI", catInteractionUI); }

void CatInteraction::Start() {
    instance = self<CatInteraction>();
    Listen(Doggo::onMoodAction, [this](Doggo& pet, eCatInteraction care) { CallCatInteraction(pet, care); });
}

void CatInteraction::CallCatInteraction(Doggo& Caller, eCatInteraction interaction) {
    if (interaction != eCatInteraction::Feed && interaction != eCatInteraction::Pet &&
        interaction != eCatInteraction::Wash) {
        return;
    }
    if (CatInteractionUI::checkMouseDown) {
        engine::Log::Info("CatInteraction: a care action is running; this one is ignored");
        return;
    }
    CatInteractionUI* window = catInteractionUI.Get();
    if (!window) {
        engine::Log::Error("CatInteraction: there is no care window");
        return;
    }
    // Both flags go up before the tool starts: a window lacking that tool calls
    // InteractionFinished at once, and setting checkMouseDown after that would leave it true and
    // block every later request.
    CatInteractionUI::OnInteraction = true;
    CatInteractionUI::checkMouseDown = true;
    switch (interaction) {
        case eCatInteraction::Feed: window->EnableFeedUI(Caller); break;
        case eCatInteraction::Pet: window->EnablePetUI(Caller); break;
        case eCatInteraction::Wash: window->EnableWashUI(Caller); break;
        case eCatInteraction::Normal: break;
    }
}
