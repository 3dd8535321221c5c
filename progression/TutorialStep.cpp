/*
 * Runs one link of the tutorial chain: starting makes the scene's calls and activates the object,
 * ending makes its own calls, deactivates it and passes control to NextStep if there is one.
 */
#include "progression/TutorialStep.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "rooms/CatTravelController.h"

void TutorialStep::ReportTutorialItem(int /*ItemID*/) {
    const int trips = CatTravelController::TravelCount();
    // The limit is inclusive: count 10 sends TravelTimes_10, count 11 sends nothing.
    if (trips <= LastReportedTrip) engine::Analytics::Event("TravelTimes_" + std::to_string(trips));
}

void TutorialStep::Fields(engine::FieldBinder& f) {
    f("OnStepCalled", OnStepCalled);
    f("OnEndCalled", OnEndCalled);
    f("NextStep", NextStep);
}

void TutorialStep::StartStep() {
    // The calls come before activation, so on a first start they run while the step's object is
    // still inactive.
    engine::SceneCall::RunAll(OnStepCalled, "TutorialStep on \"" + object().name() + "\"");
    object().SetActive(true);
}

void TutorialStep::EndStep() {
    engine::SceneCall::RunAll(OnEndCalled, "TutorialStep on \"" + object().name() + "\"");
    object().SetActive(false);
    if (TutorialStep* next = NextStep.Get()) next->StartStep();
}
