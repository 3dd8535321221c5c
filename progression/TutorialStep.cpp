#include "progression/TutorialStep.h"

#include "engine/store/PrefStore.h"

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
