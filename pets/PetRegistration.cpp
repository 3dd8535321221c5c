#include "pets/PetRegistration.h"

#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"
#include "pets/CatFeedInteraction.h"
#include "pets/CatInfoWindow.h"
#include "pets/CatInteraction.h"
#include "pets/CatInteractionUI.h"
#include "pets/CatLogWindow.h"
#include "pets/CatMenuOptionsUI.h"
#include "pets/CatPetinteraction.h"
#include "pets/CatWashInteraction.h"
#include "rooms/CareAction.h"

void RegisterPetComponents() {
    engine::ComponentRegistry::Register<CatLogWindow>("CatLogWindow");
    engine::ComponentRegistry::Register<CatInfoWindow>("CatInfoWindow");
    engine::ComponentRegistry::Register<CatMenuOptionsUI>("CatMenuOptionsUI");
    engine::AnimationHooks::Register<CatMenuOptionsUI>("CallCatInfo", &CatMenuOptionsUI::CallCatInfo);
    engine::ComponentRegistry::Register<CatInteraction>("CatInteraction");
    engine::ComponentRegistry::Register<CatInteractionUI>("CatInteractionUI");
    engine::ComponentRegistry::Register<CatPetinteraction>("CatPetinteraction");
    engine::ComponentRegistry::Register<CatWashInteraction>("CatWashInteraction");
    engine::ComponentRegistry::Register<CatFeedInteraction>("CatFeedInteraction");
    CareAction::running = [] { return CatInteractionUI::OnInteraction; };
}
