#include "progression/TutorialStep.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "rooms/CatTravelController.h"

namespace {

bool FlagSet(const char* key) { return engine::Prefs().GetInt(key) != 0; }

}  // namespace

bool TutorialStep::IsFirstTutorialFinished() { return FlagSet(FirstFlagKey); }
bool TutorialStep::IsSecondTutorialFinished() { return FlagSet(SecondFlagKey); }
bool TutorialStep::IsThirdTutorialFinsihed() { return FlagSet(ThirdFlagKey); }

bool TutorialStep::TutorialFinished() {
    return IsFirstTutorialFinished() && IsSecondTutorialFinished() && IsThirdTutorialFinsihed();
}

void TutorialStep::FinishTutorial() { engine::Prefs().SetInt(FirstFlagKey, 1); }
void TutorialStep::FinishSecondTutorial() { engine::Prefs().SetInt(SecondFlagKey, 1); }
void TutorialStep::FinishThirdTutorial() { engine::Prefs().SetInt(ThirdFlagKey, 1); }

void TutorialStep::ReportTutorialItem(int /*ItemID*/) {
    const int trips = CatTravelController::TravelCount();
    if (trips <= LastReportedTrip) engine::Analytics::Event("TravelTimes_" + std::to_string(trips));
}

void TutorialStep::Fields(engine::FieldBinder& f) {
    f("OnStepCalled", OnStepCalled);
    f("OnEndCalled", OnEndCalled);
    f("NextStep", NextStep);
}

void TutorialStep::StartStep() {
    engine::ButtonCalls::Run(OnStepCalled, "TutorialStep on \"" + object().name() + "\"");
    object().SetActive(true);
}

void TutorialStep::EndStep() {
    engine::ButtonCalls::Run(OnEndCalled, "TutorialStep on \"" + object().name() + "\"");
    object().SetActive(false);
    if (TutorialStep* next = NextStep.Get()) next->StartStep();
}
