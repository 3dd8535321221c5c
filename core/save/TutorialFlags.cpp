/*
 * Keeps each stage of the tutorial as an int in the preference store: nonzero reads as finished,
 * and finishing writes 1. The single-stage writers are also the steps of FinishAll, which wraps
 * them in one transaction.
 */
#include "core/save/TutorialFlags.h"

#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/util/Log.h"

namespace {

bool FlagSet(const char* key) { return engine::Prefs().GetInt(key) != 0; }

}  // namespace

bool TutorialFlags::IsFirstTutorialFinished() { return FlagSet(FirstFlagKey); }
bool TutorialFlags::IsSecondTutorialFinished() { return FlagSet(SecondFlagKey); }
bool TutorialFlags::IsThirdTutorialFinsihed() { return FlagSet(ThirdFlagKey); }

bool TutorialFlags::TutorialFinished() {
    return IsFirstTutorialFinished() && IsSecondTutorialFinished() && IsThirdTutorialFinsihed();
}

void TutorialFlags::FinishTutorial() { engine::Prefs().SetInt(FirstFlagKey, 1); }
void TutorialFlags::FinishSecondTutorial() { engine::Prefs().SetInt(SecondFlagKey, 1); }
void TutorialFlags::FinishThirdTutorial() { engine::Prefs().SetInt(ThirdFlagKey, 1); }

void TutorialFlags::FinishAll() {
    // The transaction must be open before the first write, so that one Commit covers all three
    // flags.
    engine::PrefTransaction finish(engine::Prefs(), engine::Durability::PowerSafe);
    FinishTutorial();
    FinishSecondTutorial();
    FinishThirdTutorial();
    if (!finish.Commit()) engine::Log::Error("The end of the tutorial could not be saved; it plays on");
}
