/*
 * Makes the room types known to the engine under string names and connects the send bark to the
 * trip controller. Components and data assets go into separate registries, and methods to be
 * called by name are added to AnimationHooks as pointers to members of their class. None of the
 * calls uses the result of another; the strings tie a registration to its users, so whatever looks
 * up a type or method by these names depends on this function having run first.
 */
#include "rooms/RoomRegistration.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/DataAssetRegistry.h"
#include "rooms/BFDKitty.h"
#include "rooms/BFDManager.h"
#include "rooms/BFD_Audio.h"
#include "rooms/CatData.h"
#include "rooms/CatTravelController.h"
#include "rooms/DisableOnStat.h"
#include "rooms/DogHappyness.h"
#include "rooms/DogNode.h"
#include "rooms/Doggo.h"
#include "rooms/DoggoTimmer.h"
#include "rooms/DressUnicorn.h"
#include "rooms/ItemNode.h"
#include "rooms/LootCard.h"
#include "rooms/RoomData.h"
#include "rooms/RoomObject.h"
#include "rooms/SpecialRoomItem.h"
#include "rooms/purchase/BFD_NewDog.h"
#include "rooms/reveal/BFD_Item.h"
#include "rooms/reveal/BFD_Memento.h"
#include "rooms/status/DisableIfAllDogs.h"
#include "rooms/status/DogBackRoomAlert.h"
#include "rooms/status/DogCard.h"
#include "rooms/status/DogMenuShow.h"
#include "rooms/status/DoggoUI.h"
#include "rooms/status/NewDogText.h"
#include "rooms/status/SceneNameManager.h"
#include "rooms/status/ShowAfterXTrips.h"
#include "rooms/status/ShowDogCost.h"
#include "rooms/status/StealSendCounter.h"
#include "rooms/strip/AdBellUI.h"
#include "rooms/strip/BellUI.h"
#include "rooms/strip/CatSlotsActions.h"
#include "rooms/strip/CatTraveler.h"
#include "rooms/strip/TimerManager.h"
#include "rooms/strip/UISlot.h"
#include "rooms/wardrobe/BoutiqueSObject.h"
#include "rooms/wardrobe/BoutiqueType.h"

// The bark's connection sits in a static local, so it is made on the first call and a second call
// does not add a second bark; the registrations below it do run again on each call. The handler
// captures nothing and so depends on no object's lifetime.
void RegisterRoomComponents() {
    // The pet barks as it is sent, between the roll of the trip's kind and its scheduling; the
    // voice is drawn whether or not a sound can play.
    static const engine::Connection barking =
        CatTravelController::CatTripRolled.Connect([] { SoundManager::Play(Doggo::RandomBark()); });
    (void)barking;
    // The string and the template argument are independent: renaming the class in code leaves the
    // registered name as it was, and changing the string changes the name the type is registered
    // under.
    engine::ComponentRegistry::Register<RoomObject>("RoomObject");
    engine::ComponentRegistry::Register<ItemNode>("ItemNode");
    engine::ComponentRegistry::Register<DogNode>("DogNode");
    engine::ComponentRegistry::Register<SpecialRoomItem>("SpecialRoomItem");
    engine::ComponentRegistry::Register<Doggo>("Doggo");
    // What the pet's menu and the room's touch area call.
    engine::AnimationHooks::Register<Doggo>("SendToSteal", &Doggo::SendToSteal);
    // The member pointer is checked by the compiler, the string is not: a misspelt name still
    // builds and is registered as spelt.
    engine::AnimationHooks::Register<Doggo>("CallMoodAction", &Doggo::CallMoodAction);
    engine::AnimationHooks::Register<Doggo>("OnCatUnselected", &Doggo::OnCatUnselected);
    engine::AnimationHooks::Register<Doggo>("DisablePortal", &Doggo::DisablePortal);
    engine::ComponentRegistry::Register<DogHappyness>("DogHappyness");
    engine::ComponentRegistry::Register<DoggoTimmer>("DoggoTimmer");
    engine::ComponentRegistry::Register<DressUnicorn>("DressUnicorn");
    // The type's name is given here, the names of its fields in LootCard::Fields; a new field is
    // added there and needs no line here.
    engine::ComponentRegistry::Register<LootCard>("LootCard");
    engine::ComponentRegistry::Register<BFDManager>("BFDManager");
    engine::ComponentRegistry::Register<BFDKitty>("BFDKitty");
    engine::ComponentRegistry::Register<BFD_Audio>("BFD_Audio");
    engine::AnimationHooks::Register<BFD_Audio>("CloseBFD", &BFD_Audio::CloseBFD);
    // RoomData derives from BaseGameData, while RoomObject and LootCard derive from Component, so
    // it goes to the data asset registry.
    engine::DataAssetRegistry::Register<RoomData>("RoomData");
    engine::DataAssetRegistry::Register<CatData>("CatData");
    // The pets' status widgets.
    engine::ComponentRegistry::Register<DoggoUI>("DoggoUI");
    engine::ComponentRegistry::Register<SceneNameManager>("SceneNameManager");
    engine::AnimationHooks::Register<SceneNameManager>("OpenDogary", &SceneNameManager::OpenDogary);
    engine::ComponentRegistry::Register<DogCard>("DogCard");
    engine::ComponentRegistry::Register<NewDogText>("NewDogText");
    engine::AnimationHooks::Register<NewDogText>("UpdateTexts", &NewDogText::UpdateTexts);
    engine::ComponentRegistry::Register<DisableIfAllDogs>("DisableIfAllDogs");
    engine::ComponentRegistry::Register<ShowDogCost>("ShowDogCost");
    engine::ComponentRegistry::Register<ShowAfterXTrips>("ShowAfterXTrips");
    engine::ComponentRegistry::Register<DogMenuShow>("DogMenuShow");
    engine::ComponentRegistry::Register<StealSendCounter>("StealSendCounter");
    engine::ComponentRegistry::Register<DogBackRoomAlert>("DogBackRoomAlert");
    // Buying a pet.
    engine::ComponentRegistry::Register<BFD_NewDog>("BFD_NewDog");
    engine::AnimationHooks::Register<BFD_NewDog>("BuyDog", &BFD_NewDog::BuyDog);
    // The trip strip.
    engine::ComponentRegistry::Register<CatSlotsActions>("CatSlotsActions");
    engine::ComponentRegistry::Register<TimerManager>("TimerManager");
    engine::ComponentRegistry::Register<UISlot>("UISlot");
    // A hook does not stand in for the component's registration: UISlot has its line in the
    // component registry and one more here for each method called by name.
    engine::AnimationHooks::Register<UISlot>("TryOpenSocket", &UISlot::TryOpenSocket);
    engine::AnimationHooks::Register<UISlot>("BellCall", &UISlot::BellCall);
    engine::ComponentRegistry::Register<BellUI>("BellUI");
    engine::ComponentRegistry::Register<AdBellUI>("AdBellUI");
    engine::AnimationHooks::Register<AdBellUI>("OnTap", &AdBellUI::OnTap);
    engine::ComponentRegistry::Register<CatTraveler>("CatTraveler");
    // The strip's gift reveal of an item, and the reveal manager's hooks for it.
    engine::ComponentRegistry::Register<BFD_Item>("BFD_Item");
    engine::AnimationHooks::Register<BFD_Item>("BFDHalf", &BFD_Item::BFDHalf);
    // GiveGoldReward and Disable are registered for BFD_Memento as well. Each hook is registered
    // with its type, so the same name can stand for a different method in each class.
    engine::AnimationHooks::Register<BFD_Item>("GiveGoldReward", &BFD_Item::GiveGoldReward);
    engine::AnimationHooks::Register<BFD_Item>("FinishOpening", &BFD_Item::FinishOpening);
    engine::AnimationHooks::Register<BFD_Item>("TriggerRoomBFDRoomLoad", &BFD_Item::TriggerRoomBFDRoomLoad);
    engine::AnimationHooks::Register<BFD_Item>("Disable", &BFD_Item::Disable);
    // BFDManager is registered as a component further up and its hook stands here, so renaming or
    // removing the type touches both places.
    engine::AnimationHooks::Register<BFDManager>("ExitBfd", &BFDManager::ExitBfd);
    engine::ComponentRegistry::Register<BFD_Memento>("BFD_Memento");
    engine::AnimationHooks::Register<BFD_Memento>("CallUnlockPiece", &BFD_Memento::CallUnlockPiece);
    engine::AnimationHooks::Register<BFD_Memento>("GiveGoldReward", &BFD_Memento::GiveGoldReward);
    engine::AnimationHooks::Register<BFD_Memento>("RunMementoTutorial", &BFD_Memento::RunMementoTutorial);
    engine::AnimationHooks::Register<BFD_Memento>("Disable", &BFD_Memento::Disable);
    // The wardrobe's catalogues.
    engine::DataAssetRegistry::Register<BoutiqueType>("BoutiqueType");
    engine::DataAssetRegistry::Register<BoutiqueSObject>("BoutiqueSObject");
    // A control that puts itself away once the roster is full.
    engine::ComponentRegistry::Register<DisableOnStat>("DisableOnStat");
}
