#include "progression/TutorialStep.h"

#include <string>

#include "engine/anim/AnimationHooks.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"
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
    Run(OnStepCalled);
    object().SetActive(true);
}

void TutorialStep::EndStep() {
    Run(OnEndCalled);
    object().SetActive(false);
    if (TutorialStep* next = NextStep.Get()) next->StartStep();
}

void TutorialStep::Run(const std::vector<engine::ButtonCalls::Call>& calls) {
    for (const engine::ButtonCalls::Call& call : calls) {
        engine::SceneObject* target = call.target.Get();
        if (!target) {
            engine::Log::Warning("TutorialStep on \"" + object().name() + "\": the target of \"" + call.method +
                                 "\" is gone");
            continue;
        }
        engine::AnimationHooks::Send(*target, engine::AnimationEvent{0, call.method, call.intParameter,
                                                                     call.floatParameter, call.stringParameter});
    }
}
