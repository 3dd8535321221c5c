#include "pets/PetRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "pets/CatInfoWindow.h"
#include "pets/CatInteractionUI.h"
#include "pets/CatLogWindow.h"
#include "rooms/CareAction.h"

void RegisterPetComponents() {
    engine::ComponentRegistry::Register<CatLogWindow>("CatLogWindow");
    engine::ComponentRegistry::Register<CatInfoWindow>("CatInfoWindow");
    CareAction::running = [] { return CatInteractionUI::OnInteraction; };
}
