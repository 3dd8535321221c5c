/*
 * Publishes itself as the shared instance when it wakes and, on CheckTutorial, launches the first
 * step and then the music; the other two steps are only bound here.
 */
#include "progression/TutorialCheck.h"

#include "core/save/TutorialFlags.h"
#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "progression/TutorialStep.h"

void TutorialCheck::Fields(engine::FieldBinder& f) {
    f("FirstStep", FirstStep);
    f("SecondStep", SecondStep);
    f("ThirdStep", ThirdStep);
}

void TutorialCheck::Awake() {
    // The static initialiser runs once however often Awake does, so a single reset handler is
    // registered.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { instance.Reset(); });
        return true;
    }();
    (void)resetRegistered;
    instance = self<TutorialCheck>();
}

void TutorialCheck::CheckTutorial() {
    TutorialStep* first = FirstStep.Get();
    if (TutorialFlags::IsFirstTutorialFinished() || !first) return;
    first->StartStep();
    // The step has already started at this point, so a missing sound manager costs only the music.
    if (SoundManager::instance) {
        SoundManager::instance->PlayMusic();
    } else {
        engine::Log::Warning("TutorialCheck: no sound manager; the music does not start");
    }
}
