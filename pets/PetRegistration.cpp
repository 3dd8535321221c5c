/*
 * Makes the pet classes known to the engine by name and connects the rooms to pet code. Components
 * are registered under the name that scene data uses, and animation hooks tie a class and a method
 * name to a member function. Two function hooks, CareAction::running and PetPlacement::place, let
 * room code reach the care menu and the pets' places. A static reset empties both, so
 * RegisterPetComponents has to run again after one.
 */
#include "pets/PetRegistration.h"

#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/util/Services.h"
#include "pets/AnimalEventController.h"
#include "pets/AnimalEventNode.h"
#include "pets/AnimalEventUI.h"
#include "pets/AnimalEvent_RozIza.h"
#include "pets/BFD_NewCat.h"
#include "pets/CatBoxManager.h"
#include "pets/CatFeedInteraction.h"
#include "pets/CatInfoWindow.h"
#include "pets/CatInteraction.h"
#include "pets/CatInteractionUI.h"
#include "pets/CatLogPage.h"
#include "pets/CatLogSlot.h"
#include "pets/CatLogWindow.h"
#include "pets/CatMenuOptionsUI.h"
#include "pets/CatPetinteraction.h"
#include "pets/CatWashInteraction.h"
#include "pets/GoldenCat.h"
#include "pets/KittyShuffle.h"
#include "pets/KittyShuffleActions.h"
#include "pets/LocalizedCounter.h"
#include "pets/NewCatBox.h"
#include "pets/RozIza.h"
#include "pets/RozIzaManager.h"
#include "pets/RozIzaNotification.h"
#include "pets/RozIzaUI.h"
#include "pets/SceneCatBox.h"
#include "rooms/CareAction.h"
#include "rooms/PetPlacement.h"

void RegisterPetComponents() {
    // The rooms' hooks into pet care and the walking pets go with the game's static state, as in a
    // fresh process; registering fills them again.
    static const bool hooksReset = (engine::StaticState::OnReset([] {
                                        // The reset handler is added once, by the static
                                        // initialiser, while the assignments to the two hooks
                                        // further down run on each call. A repeated call therefore
                                        // fills the hooks again without adding a second handler.
                                        CareAction::running = nullptr;
                                        PetPlacement::place = nullptr;
                                    }),
                                    true);
    (void)hooksReset;
    engine::ComponentRegistry::Register<CatLogWindow>("CatLogWindow");
    engine::ComponentRegistry::Register<CatInfoWindow>("CatInfoWindow");
    // The compiler checks the member function but not the string. Renaming a method in C++ must
    // leave its string alone as long as data still calls it by that name.
    engine::AnimationHooks::Register<CatLogSlot>("OnClick", &CatLogSlot::OnClick);
    engine::AnimationHooks::Register<CatLogSlot>("OnBoutiqueClick", &CatLogSlot::OnBoutiqueClick);
    engine::AnimationHooks::Register<CatInfoWindow>("ChangeDog", &CatInfoWindow::ChangeDog);
    engine::AnimationHooks::Register<CatInfoWindow>("ChoseDog", &CatInfoWindow::ChoseDog);
    engine::AnimationHooks::Register<CatInfoWindow>("CallTarget", &CatInfoWindow::CallTarget);
    engine::ComponentRegistry::Register<CatMenuOptionsUI>("CatMenuOptionsUI");
    engine::AnimationHooks::Register<CatMenuOptionsUI>("CallCatInfo", &CatMenuOptionsUI::CallCatInfo);
    engine::ComponentRegistry::Register<CatInteraction>("CatInteraction");
    engine::ComponentRegistry::Register<CatInteractionUI>("CatInteractionUI");
    engine::ComponentRegistry::Register<CatPetinteraction>("CatPetinteraction");
    engine::ComponentRegistry::Register<CatWashInteraction>("CatWashInteraction");
    engine::ComponentRegistry::Register<CatFeedInteraction>("CatFeedInteraction");
    engine::ComponentRegistry::Register<RozIzaManager>("RozIzaManager");
    engine::ComponentRegistry::Register<RozIza>("RozIza");
    engine::ComponentRegistry::Register<RozIzaNotification>("RozIzaNotification");
    engine::ComponentRegistry::Register<RozIzaUI>("RozIzaUI");
    engine::ComponentRegistry::Register<GoldenCat>("GoldenCat");
    engine::ComponentRegistry::Register<AnimalEventController>("AnimalEventController");
    engine::ComponentRegistry::Register<AnimalEventUI>("AnimalEventUI");
    engine::ComponentRegistry::Register<AnimalEventNode>("AnimalEventNode");
    engine::ComponentRegistry::Register<AnimalEvent_RozIza>("AnimalEvent_RozIza");
    engine::AnimationHooks::Register<RozIzaUI>("GetNormalChest", &RozIzaUI::GetNormalChest);
    engine::AnimationHooks::Register<RozIzaUI>("GetPremiumChest", &RozIzaUI::GetPremiumChest);
    // RozIzaUI answers to "OpenGamaStore" and RozIzaNotification to "OpenGemStore". They are
    // separate names on separate classes, and each has to stay spelled as it is.
    engine::AnimationHooks::Register<RozIzaUI>("OpenGamaStore", &RozIzaUI::OpenGamaStore);
    engine::AnimationHooks::Register<RozIzaManager>("FocusRozIza", &RozIzaManager::FocusRozIza);
    engine::AnimationHooks::Register<RozIzaNotification>("OpenGemStore", &RozIzaNotification::OpenGemStore);
    // The lambda reads OnInteraction when it is called, so a caller gets the present value and not
    // the one from the time of registration.
    CareAction::running = [] { return CatInteractionUI::OnInteraction; };
    // The pet album's carousel pages and slots.
    engine::ComponentRegistry::Register<CatLogPage>("CatLogPage");
    engine::ComponentRegistry::Register<CatLogSlot>("CatLogSlot");
    // The walking pets' places.
    engine::ComponentRegistry::Register<KittyShuffleActions>("KittyShuffleActions");
    // Takes the pet first and the room second. NoCat leaves the choice of place to the room:
    // place(3, 2) with pet 3 already in room 2 moves nothing, and otherwise pet 3 gets a free
    // place there or, in a full room, a held one.
    PetPlacement::place = [](int cat, int room) { KittyShuffle::SetCatAtRoom(cat, room, CatDataNodes::NoCat); };
    // The pet box, the free box and their reveal.
    engine::ComponentRegistry::Register<CatBoxManager>("CatBoxManager");
    engine::ComponentRegistry::Register<SceneCatBox>("SceneCatBox");
    engine::ComponentRegistry::Register<NewCatBox>("NewCatBox");
    engine::ComponentRegistry::Register<BFD_NewCat>("BFD_NewCat");
    // Scene data gives this name under "type", which is why the component binds its own `type`
    // field as "currency".
    engine::ComponentRegistry::Register<LocalizedCounter>("LocalizedCounter");
    engine::AnimationHooks::Register<BFD_NewCat>("CallCatPurchase", &BFD_NewCat::CallCatPurchase);
    engine::AnimationHooks::Register<BFD_NewCat>("DisableBFD", &BFD_NewCat::DisableBFD);
}
