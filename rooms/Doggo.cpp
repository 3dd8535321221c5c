/*
 * Turns taps, countdown events and reveal events into the active pet's next step: sending it,
 * collecting its loot, opening its care menu or moving its figure. The travel controller is asked
 * each time whether the pet is out or back; kept here are the pet's id, the tap timers and the
 * menu flags. A send starts a trip, the countdown's end leads through CatIsBack to ShowLoot, and
 * the next accepted tap hands the loot to the reveal. The figure follows the same events through
 * its animators.
 */
#include "rooms/Doggo.h"

#include <charconv>
#include <utility>

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/GenericConfirmation.h"
#include "core/popups/PopUpManager.h"
#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/AnimatedButton.h"
#include "core/widgets/AnimatedGameText.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TrustedClock.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "rooms/BFDManager.h"
#include "rooms/CareAction.h"
#include "rooms/CatData.h"
#include "rooms/CatManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/DogHappyness.h"
#include "rooms/DoggoTimmer.h"
#include "rooms/DressUnicorn.h"
#include "rooms/GameHud.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/LootCard.h"
#include "rooms/PetMenu.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"
#include "rooms/camera/CameraDrag.h"
#include "rooms/camera/CameraFocus.h"
#include "rooms/strip/CatSlot.h"
#include "rooms/status/ActiveDogRecord.h"
#include "rooms/strip/TimerManager.h"
#include "rooms/strip/UISlot.h"

namespace {

// Up to two trips the player is still learning and gets a longer wait between collect taps.
constexpr int kPatientTrips = 2;
constexpr float kFirstTripsCollectWait = 6;
constexpr float kCollectWait = 1;
constexpr float kSendWait = 1;
constexpr float kPortalWait = 2;
// How far above the pet the view aims while its care menu is open.
constexpr float kCareFocusOffset = 1.2f;
constexpr int kItemTextMaterial = 9;
// The window the loot display leaves open.
constexpr int kSparedByLoot = 20;

float EngineTime() { return engine::Time::time(); }

// Seconds as the log shows them: the shortest text that reads back as the same number.
std::string TimeText(float seconds) {
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    // 32 characters are more than the shortest form of any float needs.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, seconds);
    return std::string(text, result.ptr);
}

// Every listed window but the one at `spared` (-1 spares none).
void CloseWindows(int spared) {
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->CloseAll(spared);
}

CameraFocus* RoomFocus() {
    GameHud* canvas = GameHud::instance.Get();
    return canvas ? canvas->focus.Get() : nullptr;
}

AnimatedButton* CurrencyButton() {
    GameHud* canvas = GameHud::instance.Get();
    engine::CanvasGroup* group = canvas ? canvas->CurrencyGroup.Get() : nullptr;
    return group ? group->object().GetComponent<AnimatedButton>() : nullptr;
}

bool IsDogID(int id) { return ActiveDogRecord::IsDogID(id); }

// The comparison is strict: a return date equal to the present moment already counts as home.
bool PetIsOut() { return CatTravelController::ReturnDate() > engine::TrustedTime().Now(); }

// The return plays on after the trip was collected: a tap meanwhile would find the pet home.
bool Revealing() {
    const BFDManager* reveal = BFDManager::instance.Get();
    return reveal && reveal->Revealing();
}

}  // namespace

void Doggo::Fields(engine::FieldBinder& f) {
    f("CatOptionCanvas", CatOptionCanvas);
    f("dogInHouse", dogInHouse);
    f("dogOutside", dogOutside);
    f("dressOBJ", dressOBJ);
    f("dogUI", dogUI);
    f("descriptionLabel", descriptionLabel);
    f("itemRenderer", itemRenderer);
    f("itemTextGO", itemTextGO);
    f("itemShareBtn", itemShareBtn);
    f("repeatedItemShareBtn", repeatedItemShareBtn);
    f("lootCard", lootCard);
    f("coinPosition", coinPosition);
    f("dogAnimator", dogAnimator);
    f("dogTransitions", dogTransitions);
    f("minigames", minigames);
}

void Doggo::Awake() {
    // The function-local static registers the reset hook a single time, however many pets awake.
    // The hook is needed because these members belong to the class and outlive any one pet.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] {
            SelectionLocked = false;
            onCatSent.DisconnectAll();
            onMoodAction.DisconnectAll();
        });
        return true;
    }();
    (void)resetRegistered;
    Listen(RoomController::OnRoomLoaded, [this](RoomObject& room) { SetDog(room); });
    Listen(LoadedRoom::OnLost, [this] { ReloadRoom(); });
    Listen(CameraDrag::OnQuickTap, [this] { Settle(); });
    Listen(CameraDrag::OnHoldStarted, [this] { PlaceObject(); });
    Listen(CameraDrag::OnHoldEnded, [this] { PutObjectDown(); });
    Listen(DogHappyness::OnHappynessSet, [this](int happyness) { SetHappyness(happyness); });
    Listen(DoggoTimmer::onCountdownStarted, [this] {
        SetDogMenusInside(false);
        GoOut();
    });
    // The loot flag is set before ComeHome, so it is already in place when the return is
    // triggered.
    Listen(DoggoTimmer::onCountdownEnded, [this](bool withLoot) {
        SetDogMenusInside(true);
        SetHasItem(withLoot);
        ComeHome();
    });
    Listen(DoggoTimmer::onBellRung, [this] { BellCall(); });
    Listen(DoggoTimmer::onFreeBellWon, [this] { FreeBell(); });
    Listen(BFDManager::OnBubbleClosing, [this] { CloseBubble(); });
    Listen(BFDManager::OnPlacing, [this] { PlaceObject(); });
    Listen(BFDManager::OnLootHidden, [this] { HideItem(); });
    Listen(BFDManager::OnLootDelivered, [this] { SetHasItem(false); });
    Listen(BFDManager::OnPlaced, [this](bool newItem) {
        if (newItem) {
            ObjectPlaced();
        } else {
            BackToPosition();
        }
    });
    Listen(BFDManager::OnCoinsPaid, [this] { engine::SetShown(coinPosition, false); });
    instance = self<Doggo>();
    // The coin point starts hidden. ShowLoot brings it up, and either the paid coins or HideItem
    // take it down again.
    engine::SetShown(coinPosition, false);
}

void Doggo::Start() {
    // The two CatIsBack overloads answer different events: the countdown's names a room, the
    // strip's does not.
    Listen(DoggoTimmer::onCatBack, [this](int room) { CatIsBack(room); });
    Listen(UISlot::SlotOpened, [this](CatSlot&) { CallHomeByStrip(); });
    Listen(UISlot::onCatBack, [this] { CatIsBack(); });
}

void Doggo::CallHomeByStrip() {
    if (PetIsOut()) {
        // As the free bell ends it, a moment ago so that it is back at once.
        CatTravelController::MoveReturnDate(engine::TrustedTime().Now().AddSeconds(-1));
    }
    // Asked after the date was moved, so a trip just cut short passes as well as one that had
    // ended earlier and still waits to be collected.
    if (!CatTravelController::CatIsBack()) {
        engine::Log::Info("Doggo: the pet is home; the strip's bell has nothing to collect");
        return;
    }
    // This goes straight to the reveal and not through Collect, so the wait between taps does not
    // apply and waitALittle keeps its value.
    if (BFDManager* reveal = BFDManager::instance.Get()) reveal->CallBfd(CoinPoint());
}

void Doggo::SetDog(RoomObject& LoadedRoom) {
    const int room = LoadedRoom.UniqueId;
    engine::Log::Info("By LoadedRoom: " + std::to_string(room));
    OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::DogRoom, 0, room, 1);
    // Must come before Dress, which looks the pet up by zarvikID.
    zarvikID = ActiveDogRecord::Read(room);
    Dress(room);
    // Happiness is kept per room, so a load has to show the new room's value.
    if (DogHappyness* happyness = DogHappyness::instance.Get()) happyness->CheckHappyness();
}

void Doggo::SetDog(int value) {
    const int room = LoadedRoom::ID();
    engine::Log::Info("By ID: " + std::to_string(room));
    // Besides a bad id this turns away a choice made while no room is loaded, since there would be
    // no room to store it under.
    if (!IsDogID(value) || room < 0) {
        engine::Log::Warning("Doggo: pet " + std::to_string(value) + " of room " + std::to_string(room) +
                             " cannot be the active pet; it stays " + std::to_string(zarvikID));
        return;
    }
    engine::Prefs().SetInt(ActiveDogKey(room), value);
    const engine::Ref<RoomObject> loaded = LoadedRoom::Get();
    // The room hears first of the pet giving up the role, then of the one taking it: a change from
    // pet 3 to pet 5 calls UpdateDog with 3, then with 5. Both calls come after the choice is
    // stored.
    if (loaded) loaded->UpdateDog(zarvikID);
    zarvikID = value;
    if (loaded) loaded->UpdateDog(zarvikID);
    Dress(room);
}

// When the roster has no data for the pet, the figure and the scale stay as they were.
void Doggo::Dress(int room) {
    const std::shared_ptr<CatData> data = CatManager::GetCat(zarvikID, room);
    if (!data) return;  // the roster has said why
    // Without a figure to dress, the scale comes straight from the data, so dogUI is sized either
    // way.
    const engine::Vec2 scale = dressOBJ ? dressOBJ->FillData(*data, zarvikID, room) : engine::Vec2{data->finalScale, data->finalScale};
    if (dogUI) dogUI->transform().SetLocalScale(scale);
}

void Doggo::OnPointerClick(engine::PointerEventData&) {
    // The care checks sit here and not in OnTap, which the back key calls directly.
    if (Locked || CareAction::Running()) return;
    OnTap();
}

void Doggo::OnTap() {
    if (SelectionLocked || AnimatedGameText::noTap) return;
    if (PetIsOut()) return;
    if (minigames && minigames->activeInHierarchy()) return;
    if (Revealing()) return;
    // Raised after the refusals above but before the waits below, so listeners also hear of a tap
    // that comes too early to collect or send.
    OnCatTap();

    const int trips = CatTravelController::TravelCount();
    // Waiting loot comes first, whatever the trip count or the tutorial's stage.
    if (CatTravelController::CatIsBack()) {
        Collect();
    } else if (TutorialFlags::IsFirstTutorialFinished()) {
        // Counts 0 and 1 send the pet at once; from a count of 2 the tap opens the care menu
        // instead.
        if (trips < kPatientTrips) {
            // Collect stamps the same waitALittle, so a tap right after collecting cannot send the
            // pet off again: collected at 20 s, the next send is taken from 21 s.
            if (EngineTime() < waitALittle + kSendWait) return;
            waitALittle = EngineTime();
            SendToSteal();
        } else {
            OpenCareMenu();
        }
    } else if (trips == 0 && tutorialfirstTap) {
        // Lowering the flag makes this a single send; further taps on a pet at home do nothing
        // until the first tutorial is finished.
        tutorialfirstTap = false;
        SendToSteal();
        waitALittle = EngineTime();
    }
}

void Doggo::Collect() {
    const float now = EngineTime();
    engine::Log::Info("SEND" + TimeText(waitALittle) + " __ " + TimeText(now));
    // With a count of 2 and the last stamp at 10 s, a collect is taken from 16 s; with a count of
    // 3, from 11 s.
    const float wait = CatTravelController::TravelCount() <= kPatientTrips ? kFirstTripsCollectWait : kCollectWait;
    // Zero means no tap has sent or collected yet, so loot already waiting when the run starts can
    // be taken at once.
    if (waitALittle != 0 && now < waitALittle + wait) {
        engine::Log::Info("TOLD YOU TO WAIT!!!" + TimeText(now));
        return;
    }
    if (BFDManager* reveal = BFDManager::instance.Get()) {
        reveal->CallBfd(CoinPoint());
    } else {
        engine::Log::Error("Doggo: there is no reveal in the scene; the loot waits");
    }
    SoundManager::Play(RandomBark());
    waitALittle = now;
}

// From the third trip on a tap asks for care.
void Doggo::OpenCareMenu() {
    CloseWindows(-1);
    if (PetMenu* menu = CatOptionCanvas.Get()) {
        menu->SetGroupActive(eCatMenus::Interactable, true);
        for (const eCatInteraction care : {eCatInteraction::Feed, eCatInteraction::Wash, eCatInteraction::Pet}) {
            menu->ForceInteractionButtons(care, true);
        }
        menu->SetNameTagActive(true);
        // The view glides in on the pet, so the whole menu shows even when the pet stood at the screen's edge.
        if (CameraFocus* focus = RoomFocus()) focus->CallTargetAndZoom(&object(), {}, kCareFocusOffset);
        // OnCatUnselected releases the view only when this is set, so a tap beside the pet with no
        // menu open leaves the camera alone.
        careMenuOpen = true;
    } else {
        engine::Log::Warning("Doggo: the pet has no care menu to open");
    }
    SoundManager::Play(RandomBark());
}

void Doggo::CallMoodAction(int interactionID) {
    if (PetMenu* menu = CatOptionCanvas.Get()) menu->SetGroupActive(eCatMenus::Mood, false);
    // The number is cast straight into the enum, so the buttons' numbers and the values of
    // eCatInteraction have to stay in step.
    onMoodAction(*this, static_cast<eCatInteraction>(interactionID));
}

void Doggo::OnCatUnselected() {
    if (Locked) return;
    if (PetMenu* menu = CatOptionCanvas.Get()) {
        menu->SetPortalPriceActive(false);
        menu->SetGroupActive(eCatMenus::Interactable, false);
        menu->SetGroupActive(eCatMenus::Portal, false);
    }
    // exchange clears the flag while reading it, so a second call does not unfocus again.
    if (std::exchange(careMenuOpen, false)) {
        if (CameraFocus* focus = RoomFocus()) focus->CallUnfocus({});
    }
    // Raised even when no menu was open, so listeners must bear repeated calls.
    OnCatDeselected();
}

void Doggo::DisablePortal() {
    if (PetMenu* menu = CatOptionCanvas.Get()) menu->SetGroupActive(eCatMenus::Portal, false);
}

void Doggo::ReactToCare(eCatInteraction care) {
    if (!dogAnimator) return;
    switch (care) {
        case eCatInteraction::Feed: dogAnimator->SetTrigger("Feed"); break;
        case eCatInteraction::Pet: dogAnimator->SetTrigger("Pet"); break;
        // The animator's trigger for washing is named differently from the enum value; the string
        // has to match the animator.
        case eCatInteraction::Wash: dogAnimator->SetTrigger("Bath"); break;
        case eCatInteraction::Normal: break;
    }
}

void Doggo::UnselectCat() {
    // Before the tutorial is over the call changes nothing: Locked keeps its value and the windows
    // stay as they are.
    if (!TutorialFlags::TutorialFinished()) return;
    Locked = false;
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->ShowAll();
}

void Doggo::SendToSteal() {
    // The menu's send control stays in reach during care; the pet stays until the care is over.
    if (Locked) return;
    const float now = EngineTime();
    // Presses close together count as one: after a call at 30 s the next is taken from 32 s. The
    // stamp is set before Travel runs, so a refused trip starts the wait too.
    if (lastPortalCall != 0 && now < lastPortalCall + kPortalWait) return;
    lastPortalCall = now;
    // Travel's result tells whether a trip began; a refused one raises no event.
    if (CatTravelController::Travel(0)) onCatSent();
    const int trips = CatTravelController::TravelCount();
    // Counts such as 25, 50 and 75 pass. The first test keeps out 0, which also leaves no
    // remainder.
    if (trips > 24 && trips % 25 == 0) onMoreGamesDeal();
}

void Doggo::BellCall() {
    engine::PrefStore& prefs = engine::Prefs();
    if (prefs.GetInt(BellUsedKey) == 0) {
        FreeBell();
        prefs.SetInt(BellUsedKey, 1);
    } else if (Inventory::CanUseCoins(Inventory::GetBellPrice(0))) {
        GameHud* canvas = GameHud::instance.Get();
        if (GenericConfirmation* dialog = canvas ? canvas->confirmation.Get() : nullptr) {
            // The answer may come after the pet is gone, so the callback holds a Ref and tests it
            // before use.
            dialog->Ask(LanguageWizard::GetGameText(Game::rowIds::UI_Confirmation_Text_Bell),
                        [pet = self<Doggo>()] {
                            if (pet) pet->TriggerBell();
                        },
                        {});
        }
    } else if (GameHud* canvas = GameHud::instance.Get()) {
        canvas->EnableStore();
    }
    SoundManager::Play(eSoundClips::Pop_Open);
}

void Doggo::TriggerBell() {
    // The question may have stood open while the pet came home or the coins went elsewhere.
    if (!PetIsOut()) {
        engine::Log::Info("Doggo: the pet is already home; the bell costs nothing");
        return;
    }
    // The charge comes before the bell, so a refused purchase leaves the trip running.
    if (!Inventory::PurchaseWithCoins(Inventory::GetBellPrice(0))) {
        engine::Log::Warning("Doggo: the coins no longer cover the bell; nothing is charged");
        return;
    }
    FreeBell();
}

void Doggo::FreeBell() {
    // The sound hangs on the result, so a bell that moves no return date stays silent.
    if (CatTravelController::MoveReturnDate(engine::TrustedTime().Now())) SoundManager::Play(eSoundClips::Bell);
}

void Doggo::HackThreeSeconds() { CatTravelController::MoveReturnDate(engine::TrustedTime().Now().AddSeconds(3)); }

void Doggo::CatIsBack(int value) {
    // Tested before the room, so a display with nothing behind it is hidden whichever room the
    // event names.
    if (!CatTravelController::CatIsBack()) {
        HideItem();
        return;
    }
    const int room = LoadedRoom::ID();
    // A countdown that ended for another room must not show loot over the loaded one.
    if (value != room) return;
    SoundManager::Play(eSoundClips::BFD_open);
    CloseWindows(kSparedByLoot);
    if (dogAnimator) dogAnimator->SetBool("HasItem", true);
    // The reveal gives the currency button back at its end.
    if (AnimatedButton* currency = CurrencyButton()) currency->interactable = false;
    const std::optional<int> item = CatTravelController::BroughtItem();
    // Here one item is both shown and judged as new or repeated; the strip's overload takes the
    // two from different sources.
    ShowLoot(room, item, item);
}

void Doggo::CatIsBack() {
    if (CatTravelController::TravelCount() <= 0) return;
    const TimerManager* strip = TimerManager::instance.Get();
    // An empty strip, an unset slot and a slot without a linked CatSlot all yield an empty list,
    // so the one early return below covers them.
    const UISlot* first = strip && !strip->timerSlots.empty() ? strip->timerSlots.front().Get() : nullptr;
    const std::vector<CatSlot::StealEntry> loot =
        first && first->LinkedCatSlot ? first->LinkedCatSlot->GetStealList() : std::vector<CatSlot::StealEntry>{};
    // Only the first entry counts: loot that begins with another kind shows nothing here, even if
    // an item follows.
    if (loot.empty() || loot.front().first != eTheftTypes::GenericItem) {
        engine::Log::Info("Doggo: the strip's first slot brings no item to show");
        return;
    }
    ShowLoot(LoadedRoom::ID(), loot.front().second, CatTravelController::BroughtItem());
}

void Doggo::ShowLoot(int room, std::optional<int> shown, std::optional<int> found) {
    if (itemRenderer) {
        // Without an item the sprite is cleared, so the previous find's picture does not linger in
        // the display, which opens all the same.
        itemRenderer->sprite = shown ? ItemManager::GetMouthSprite(*shown, room) : nullptr;
        if (engine::SceneObject* display = itemRenderer->object().parent()) display->SetActive(true);
    }
    if (CatTravelController::TravelCount() > 0 && shown) {
        engine::SetShown(itemTextGO, true);
        bool newlyFound = false;
        if (found) {
            engine::PrefStore& prefs = engine::Prefs();
            const std::string lastKey = LastItemKey(room);
            // A find is new when it is neither unlocked nor the last one recorded for this room.
            // Recording it below makes a locked item 12 new at first and repeated when it comes up
            // again directly afterwards. The default of -1 stands for no earlier find.
            newlyFound = !ItemManager::IsItemUnlocked(*found, room) && *found != prefs.GetInt(lastKey, -1);
            prefs.SetInt(lastKey, *found);
        }
        // The two share controls are opposites, so one of them is offered; without a found item it
        // is the repeated one.
        engine::SetShown(itemShareBtn, newlyFound);
        engine::SetShown(repeatedItemShareBtn, !newlyFound);
        if (descriptionLabel) {
            ExtensionMethods::UpdateText(*descriptionLabel, ItemManager::GetItemDescription(*shown, room),
                                         kItemTextMaterial);
        }
    }
    // Comes after the description is set, because the card is fitted around that text.
    if (lootCard) lootCard->Fit();
    engine::SetShown(coinPosition, true);
}

engine::Ref<engine::SceneObject> Doggo::CoinPoint() { return coinPosition ? coinPosition : object().ref(); }

void Doggo::CloseBubble() {
    engine::SceneObject* bubble = itemRenderer ? itemRenderer->object().parent() : nullptr;
    if (engine::Animator* animator = bubble ? bubble->GetComponent<engine::Animator>() : nullptr) {
        // This only starts the closing animation. Switching the display off is left to HideItem,
        // which answers the reveal's OnLootHidden.
        animator->SetTrigger("Close");
    }
}

void Doggo::HideItem() {
    if (itemRenderer) {
        if (engine::SceneObject* display = itemRenderer->object().parent()) display->SetActive(false);
    }
    engine::SetShown(coinPosition, false);
    engine::SetShown(itemTextGO, false);
    // This flag belongs to dogAnimator and is separate from the one of the same name that
    // SetHasItem sets on dogTransitions.
    if (dogAnimator) dogAnimator->SetBool("HasItem", false);
}

eSoundClips Doggo::RandomBark() {
    // Relies on Range leaving out its upper end: ten barks give the indices 0 to 9.
    return barks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(barks.size())))];
}

void Doggo::GoOut() {
    if (!dogTransitions) return;
    dogTransitions->SetTrigger("GoOut");
    // The trigger starts the move, while IsOut holds the state until ComeHome clears it.
    dogTransitions->SetBool("IsOut", true);
}

void Doggo::ComeHome() {
    if (!dogTransitions) return;
    dogTransitions->SetTrigger("ComeBack");
    dogTransitions->SetBool("IsOut", false);
}

void Doggo::SetHasItem(bool hasItem) {
    if (dogTransitions) dogTransitions->SetBool("HasItem", hasItem);
}

void Doggo::Settle() {
    if (dogTransitions) dogTransitions->SetTrigger("Idle");
}

// Both a camera hold and the reveal's placing step lead here. The hold ends in PutObjectDown, the
// reveal in ObjectPlaced or BackToPosition.
void Doggo::PlaceObject() {
    if (dogTransitions) dogTransitions->SetTrigger("PlaceObject");
}

void Doggo::ObjectPlaced() {
    if (dogTransitions) dogTransitions->SetTrigger("ObjectPlaced");
}

void Doggo::BackToPosition() {
    if (dogTransitions) dogTransitions->SetTrigger("BackToPosition");
}

void Doggo::PutObjectDown() {
    // Reads back the flag SetHasItem wrote; the pet keeps no copy of its own, so the animator's
    // parameter is what decides.
    if (dogTransitions) dogTransitions->SetTrigger(dogTransitions->GetBool("HasItem") ? "ComeBack" : "ObjectPlaced");
}

void Doggo::SetHappyness(int happyness) {
    if (dogAnimator) dogAnimator->SetInteger("Happyness", happyness);
}

// One value drives both objects in opposite directions, so the inside and outside menus change
// over together.
void Doggo::SetDogMenusInside(bool value) {
    engine::SetShown(dogInHouse, value);
    engine::SetShown(dogOutside, !value);
}

engine::Sequence Doggo::ReloadAfterLostRoom() {
    // The wait gives another room the chance to load first. If one has, the id is no longer -1 and
    // nothing is reloaded.
    for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame();
    if (LoadedRoom::ID() == -1) RoomController::LoadRoom(RoomController::LastRoom());
}
