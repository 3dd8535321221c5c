#include "progression/ProgressionRegistration.h"

#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"
#include "progression/ChatUI.h"
#include "progression/Comic.h"
#include "progression/ContinueComicAfterXSeconds.h"
#include "progression/LanguageChoice.h"
#include "progression/RoomSelectorUI.h"
#include "progression/TutorialCheck.h"
#include "progression/TutorialPilfDogs.h"
#include "progression/TutorialStep.h"

void RegisterProgressionComponents() {
    engine::ComponentRegistry::Register<TutorialStep>("TutorialStep");
    engine::ComponentRegistry::Register<TutorialCheck>("TutorialCheck");
    engine::ComponentRegistry::Register<TutorialPilfDogs>("TutorialPilfDogs");
    engine::ComponentRegistry::Register<ChatUI>("ChatUI");
    engine::ComponentRegistry::Register<Comic>("Comic");
    engine::ComponentRegistry::Register<ContinueComicAfterXSeconds>("ContinueComicAfterXSeconds");
    engine::ComponentRegistry::Register<LanguageChoice>("LanguageChoice");
    engine::ComponentRegistry::Register<RoomSelectorUI>("RoomSelectorUI");
    // A step's calls, buttons and animation events may start or end a step (through its own
    // override), advance the comic, pick the language and hand out the tutorial's rewards.
    engine::AnimationHooks::Register<TutorialStep>("StartStep", &TutorialStep::StartStep);
    engine::AnimationHooks::Register<TutorialStep>("EndStep", &TutorialStep::EndStep);
    engine::AnimationHooks::Register<Comic>("NextStep", &Comic::NextStep);
    engine::AnimationHooks::Register<ContinueComicAfterXSeconds>("NextStepOnCall",
                                                                 &ContinueComicAfterXSeconds::NextStepOnCall);
    engine::AnimationHooks::Register<LanguageChoice>("ChooseLanguage", &LanguageChoice::ChooseLanguage);
    engine::AnimationHooks::Register<TutorialPilfDogs>("LanguageChosen", &TutorialPilfDogs::LanguageChosen);
    engine::AnimationHooks::Register<TutorialPilfDogs>("GiveCoins", &TutorialPilfDogs::GiveCoins);
    engine::AnimationHooks::Register<TutorialPilfDogs>("GiveGems", &TutorialPilfDogs::GiveGems);
}
