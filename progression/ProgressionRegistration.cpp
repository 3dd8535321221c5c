#include "progression/ProgressionRegistration.h"

#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"
#include "progression/ChatUI.h"
#include "progression/Comic.h"
#include "progression/ContinueComicAfterXSeconds.h"
#include "progression/HideLock.h"
#include "progression/InsideUI.h"
#include "progression/LanguageChoice.h"
#include "progression/OpenOnce.h"
#include "progression/OutsideUI.h"
#include "progression/PoopSpawner.h"
#include "progression/RoomSelectorUI.h"
#include "progression/SafeBoxTutorial.h"
#include "progression/TutorialCheck.h"
#include "progression/TutorialPilfDogs.h"
#include "progression/TutorialStep.h"
#include "progression/items/ItemLogPage.h"
#include "progression/items/ItemLogWindow.h"
#include "progression/items/ItemSlot.h"
#include "progression/memento/MementoPuzzleDrawer.h"
#include "progression/memento/MementoPuzzlePiece.h"
#include "progression/LevelPage.h"
#include "progression/wardrobe/BoutiqueLogPage.h"
#include "progression/wardrobe/BoutiqueSlot.h"
#include "progression/wardrobe/BoutiqueUISelected.h"
#include "progression/wardrobe/BoutiqueWindow.h"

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
    // The paged carousels and the wardrobe window with its tabs, arrows, grid, badges and buttons.
    engine::ComponentRegistry::Register<LevelPage>("LevelPage");
    engine::ComponentRegistry::Register<BoutiqueLogPage>("BoutiqueLogPage");
    engine::ComponentRegistry::Register<BoutiqueSlot>("BoutiqueSlot");
    engine::ComponentRegistry::Register<BoutiqueUISelected>("BoutiqueUISelected");
    engine::ComponentRegistry::Register<BoutiqueWindow>("BoutiqueWindow");
    engine::AnimationHooks::Register<BoutiqueWindow>("NextCat", &BoutiqueWindow::NextCat);
    engine::AnimationHooks::Register<BoutiqueWindow>("PreviousCat", &BoutiqueWindow::PreviousCat);
    engine::AnimationHooks::Register<BoutiqueWindow>("SetShop", static_cast<void (BoutiqueWindow::*)(int)>(&BoutiqueWindow::SetShop));
    engine::AnimationHooks::Register<BoutiqueWindow>("ToggleShop", &BoutiqueWindow::ToggleShop);
    engine::AnimationHooks::Register<BoutiqueWindow>("Buy", &BoutiqueWindow::Buy);
    engine::AnimationHooks::Register<BoutiqueWindow>("EquipItem", &BoutiqueWindow::EquipItem);
    engine::AnimationHooks::Register<BoutiqueWindow>("UnEquipObj", &BoutiqueWindow::UnEquipObj);
    engine::AnimationHooks::Register<BoutiqueWindow>("ChangePage", &BoutiqueWindow::ChangePage);
    engine::AnimationHooks::Register<BoutiqueSlot>("OnTap", &BoutiqueSlot::OnTap);
    engine::AnimationHooks::Register<BoutiqueUISelected>("SetColor", &BoutiqueUISelected::SetColorText);
    // The memento reveal's picture and its cover pieces.
    engine::ComponentRegistry::Register<MementoPuzzleDrawer>("MementoPuzzleDrawer");
    engine::ComponentRegistry::Register<MementoPuzzlePiece>("MementoPuzzlePiece");
    // The room selector's enter button and its buttons that open an album for the centred room.
    engine::AnimationHooks::Register<RoomSelectorUI>("SelectRoom", static_cast<void (RoomSelectorUI::*)()>(&RoomSelectorUI::SelectRoom));
    engine::AnimationHooks::Register<RoomSelectorUI>("ChangeRoomAndOpenUI", &RoomSelectorUI::ChangeRoomAndOpenUI);
    // The item album: its pages, slots and page arrows.
    engine::ComponentRegistry::Register<ItemLogPage>("ItemLogPage");
    engine::ComponentRegistry::Register<ItemSlot>("ItemSlot");
    engine::ComponentRegistry::Register<ItemLogWindow>("ItemLogWindow");
    engine::AnimationHooks::Register<ItemSlot>("OnTap", &ItemSlot::OnTap);
    engine::AnimationHooks::Register<ItemLogWindow>("ChangePage", &ItemLogWindow::ChangePage);
    // The tutorial's widgets: HUD controls arriving with the trips, one-time reveals, the safe's hint
    // (a tap on the safe puts its hand away), the lock decorations and the rooms' droppings count.
    engine::ComponentRegistry::Register<OutsideUI>("OutsideUI");
    engine::ComponentRegistry::Register<InsideUI>("InsideUI");
    engine::ComponentRegistry::Register<OpenOnce>("OpenOnce");
    engine::ComponentRegistry::Register<SafeBoxTutorial>("SafeBoxTutorial");
    engine::ComponentRegistry::Register<HideLock>("HideLock");
    engine::ComponentRegistry::Register<PoopSpawner>("PoopSpawner");
    engine::AnimationHooks::Register<SafeBoxTutorial>("DisableHand", &SafeBoxTutorial::DisableHand);
}
