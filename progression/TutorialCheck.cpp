#include "progression/TutorialCheck.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "progression/TutorialStep.h"

void TutorialCheck::Fields(engine::FieldBinder& f) { f("firstStep", firstStep); }

void TutorialCheck::Awake() { instance = self<TutorialCheck>(); }

void TutorialCheck::CheckTutorial() {
    if (TutorialStep::IsFirstTutorialFinished() || !firstStep) return;
    firstStep->SetActive(true);
    if (SoundManager::instance) SoundManager::instance->PlayMusic();
}
