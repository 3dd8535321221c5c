/*
 * Draws the selector's current page as an unlocked room, a locked room or the page of rooms to
 * come, and lets the player enter or buy the centred room. Page changes arrive through
 * LevelPage::PageChanged and go to UpdatePage, which lets KindOf choose the drawing. Two sequences
 * run beside this: one refreshes the page alerts, the other follows the drawn room's pet and its
 * countdown. Entering and buying both hand the room to the HUD and finish in
 * DisableSelectorOnLoad, with IsLoadingRoom blocking a second start meanwhile.
 */
#include "progression/RoomSelectorUI.h"

#include <cstdint>

#include "core/effects/ColorMirrorSwap.h"
#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/OrvoDropDown.h"
#include "core/widgets/PageToken.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Math.h"
#include "progression/LevelPage.h"
#include "rooms/CatManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/GameHud.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/status/ActiveDogRecord.h"
#include "rooms/status/DoggoUI.h"

namespace {

constexpr const char* kBadgeState = "BFD_BadgeTriggered";
constexpr const char* kPetBackIcon = "<sprite=34> ";
constexpr const char* kGemIcon = "<sprite=26>";

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) ExtensionMethods::UpdateText(*l, text);
}

void SetInteractable(const engine::Ref<engine::Selectable>& button, bool interactable) {
    if (engine::Selectable* b = button.Get()) b->interactable = interactable;
}

// The group a label sits in (the price and the item count show and hide as groups).
void SetGroupShown(const engine::Ref<engine::Label>& label, bool shown) {
    if (engine::Label* l = label.Get()) {
        if (engine::SceneObject* group = l->object().parent()) group->SetActive(shown);
    }
}

// The page of rooms to come fails this test, as does any negative id.
bool ValidRoom(int room) { return room >= 0 && room < RoomController::TotalRooms; }

// Back means the return date has passed while the trip flag is still set; once the flag drops
// below 1 the pet is Home, whatever date remains stored.
enum class Trip { Home, Away, Back };

// A return date the player made unreadable leaves the pet home rather than back with loot.
Trip TripOf(int room) {
    if (engine::Prefs().GetInt(CatTravelController::StealingKey(room)) < 1) return Trip::Home;
    const std::string key = CatTravelController::ReturnDateKey(room);
    if (DateEvents::IsUnreadable(key)) return Trip::Home;
    // A pet due exactly now is already Back. The countdown in CheckDogStuff uses the same
    // comparison, so the two agree on the moment of return.
    return DateEvents::GetDate(key) > engine::TrustedTime().Now() ? Trip::Away : Trip::Back;
}

}  // namespace

void RoomSelectorUI::Fields(engine::FieldBinder& f) {
    f("pages", pages);
    f("PageCircles", PageCircles);
    f("PageIndexToken", PageIndexToken);
    f("PageAlerts", PageAlerts);
    f("DropDown", DropDown);
    f("ComingSoonSprite", ComingSoonSprite);
    f("RoomNameLabel", RoomNameLabel);
    f("RoomPriceLabel", RoomPriceLabel);
    f("CatNodesLabel", CatNodesLabel);
    f("ItemsCountLabel", ItemsCountLabel);
    f("GoLabel", GoLabel);
    f("SoonLabel", SoonLabel);
    f("swaps", swaps);
    f("lockSprite", lockSprite);
    f("itemsBadge", itemsBadge);
    f("badgeSpriteBG2", badgeSpriteBG2);
    f("halfOFFGO", halfOFFGO);
    f("freeGO", freeGO);
    f("gemCounBG", gemCounBG);
    f("gemCountFG", gemCountFG);
    f("catslots", catslots);
    f("items", items);
    f("uiDog", uiDog);
    f("uiDogAlert", uiDogAlert);
    f("roomAlert", roomAlert);
    f("counter", counter);
    f("counterTxt", counterTxt);
}

RoomSelectorUI::PageKind RoomSelectorUI::KindOf(int page) {
    // The page of rooms to come is never a room, whatever a hand-edited store says of it.
    if (page == LevelPage::PageLimit) return PageKind::ComingSoon;
    // Room 0 is open without a purchase. DrawLockedRoom relies on this, because it reads the items
    // of the room before its own.
    if (page == 0 || RoomController::IsRoomUnlocked(page)) return PageKind::Unlocked;
    return PageKind::Locked;
}

bool RoomSelectorUI::PetIsBack(int room) { return TripOf(room) == Trip::Back; }

bool RoomSelectorUI::PetIsAway(int room) { return TripOf(room) == Trip::Away; }

// Init must come first, since it sets the centre page that CentrePage and DrawDropDown read. The
// alert routine is stopped before it is started, so enabling twice never leaves two running.
void RoomSelectorUI::OnEnable() {
    Init();
    StopSequence(checkNotificationsRoutine);
    checkNotificationsRoutine = StartSequence(CheckNotifications());
    if (OrvoDropDown* dropDown = DropDown.Get()) dropDown->Close();

    // With no valid room loaded, the selector opens on room 0.
    const int room = ValidRoom(LoadedRoom::ID()) ? LoadedRoom::ID() : 0;
    CentrePage(room);
    UpdatePage(room);
    DrawDropDown();
}

// OnEnable starts the alerts again itself, and the pet's status returns through UpdatePage when
// the room drawn is unlocked.
void RoomSelectorUI::OnDisable() {
    StopSequence(checkNotificationsRoutine);
    StopSequence(dogAndCounter);
}

// Runs its body once per selector, however often the object is enabled; a second pass would
// connect the drop-down's listener again.
void RoomSelectorUI::Init() {
    if (Inited) return;
    Inited = true;
    if (!pages.empty()) LevelPage::CurrentLevelPage = pages.front();
    for (const auto& page : pages) {
        if (LevelPage* p = page.Get()) p->ComingSoonSprite = ComingSoonSprite;
    }
    // This drops every listener of the shared signal, so it has to come before the selector
    // connects its own.
    LevelPage::PageChanged.DisconnectAll();
    Listen(LevelPage::PageChanged, [this](int page) { UpdatePage(page); });
    if (OrvoDropDown* dropDown = DropDown.Get()) Listen(dropDown->OnButtonCall, [this](int index) { ForcePage(index); });
    for (std::size_t i = 0; i < PageCircles.size(); ++i) {
        // One circle more than there are rooms stays visible: with 3 rooms, circles 0 to 3 show
        // and the rest hide.
        engine::SetShown(PageCircles[i], static_cast<int>(i) <= RoomController::TotalRooms);
    }
    for (std::size_t i = 0; i < PageAlerts.size() && static_cast<int>(i) <= RoomController::TotalRooms; ++i) {
        // Alerts start hidden and CheckNotifications turns on those that apply.
        engine::SetShown(PageAlerts[i], false);
    }
}

// Puts a page on the centre carousel page and its neighbour on the linked one, so that the two
// stay consecutive. With the centre on page 3, a partner lying to its right takes page 4, and one
// to its left page 2.
void RoomSelectorUI::CentrePage(int page) {
    LevelPage* centre = LevelPage::CurrentLevelPage.Get();
    if (!centre) return;
    centre->SetCurrentPage(page);
    if (auto* partner = dynamic_cast<LevelPage*>(centre->LinkedPage.Get())) {
        const bool partnerAfter =
            partner->object().transform().position().x > centre->object().transform().position().x;
        // The neighbour is counted from the page the centre reports after the change, not from the
        // argument.
        partner->SetCurrentPage(centre->CurrentPage() + (partnerAfter ? 1 : -1));
        partner->DrawSplash();
    }
    centre->DrawSplash();
}

// Redraws the page's content without moving the carousel; CentrePage does the moving. Each of the
// three drawings sets the shared widgets both on and off, because the previous page may have been
// of another kind.
void RoomSelectorUI::UpdatePage(int newPage) {
    switch (KindOf(newPage)) {
        case PageKind::Unlocked: DrawUnlockedRoom(newPage); break;
        case PageKind::Locked: DrawLockedRoom(newPage); break;
        case PageKind::ComingSoon: DrawSoonRoom(newPage); break;
    }
    UpdatePageCounter(newPage);
    SetText(RoomNameLabel, LanguageWizard::GetGameRoomName(newPage));
}

void RoomSelectorUI::DrawUnlockedRoom(int PageId) {
    const int owned = ItemManager::GetTotalUnlockedItemsOnRoom(PageId);
    const int total = ItemManager::GetTotalItemsOnRoom(PageId);
    // With 7 of 12 items the label reads "7/12"; with all 12 it reads just "12" and the items
    // badge shows.
    const bool complete = owned >= total;
    engine::SetShown(GoLabel, true);
    SetGroupShown(RoomPriceLabel, false);
    engine::SetShown(SoonLabel, false);
    SetGroupShown(ItemsCountLabel, true);
    SetText(ItemsCountLabel, complete ? std::to_string(owned) : std::to_string(owned) + "/" + std::to_string(total));
    SetText(CatNodesLabel, std::to_string(CatManager::GetTotalUnlockedCatsForRoom(PageId)) + "/" +
                               std::to_string(CatManager::MaxCats));
    SetInteractable(catslots, true);
    SetInteractable(items, true);
    for (const auto& swap : swaps) {
        if (ColorMirrorSwap* s = swap.Get()) s->SetColor(true);
    }
    engine::SetShown(lockSprite, false);
    engine::SetShown(itemsBadge, complete);
    engine::SetShown(badgeSpriteBG2, true);
    engine::SetShown(halfOFFGO, false);
    engine::SetShown(freeGO, false);
    // The status sequence of the page shown before writes to the same figure and counter, so it
    // must end before the new one starts.
    StopSequence(dogAndCounter);
    dogAndCounter = StartSequence(CheckDogStuff(PageId));
    DrawSecretGems(PageId);
}

// Shows only totals, since nothing is collected here yet, and advertises the offer earned by
// collecting items in the previous room.
void RoomSelectorUI::DrawLockedRoom(int PageId) {
    const int total = ItemManager::GetTotalItemsOnRoom(PageId);
    engine::SetShown(GoLabel, false);
    SetGroupShown(RoomPriceLabel, true);
    engine::SetShown(SoonLabel, false);
    SetGroupShown(ItemsCountLabel, true);
    SetText(ItemsCountLabel, std::to_string(total));
    SetText(CatNodesLabel, std::to_string(CatManager::MaxCats));
    SetInteractable(catslots, false);
    SetInteractable(items, false);
    for (const auto& swap : swaps) {
        if (ColorMirrorSwap* s = swap.Get()) s->SetColor(false);
    }
    engine::SetShown(lockSprite, true);
    engine::SetShown(itemsBadge, false);
    engine::SetShown(badgeSpriteBG2, false);

    const int prev = PageId - 1;
    const int prevOwned = ItemManager::GetTotalUnlockedItemsOnRoom(prev);
    const int prevTotal = ItemManager::GetTotalItemsOnRoom(prev);
    const bool free = prevOwned >= prevTotal;
    // With 10 items in the previous room, 10 found shows the free tag, 5 to 9 the half-price tag
    // and 4 or fewer neither. The halving is integer division, so 3 of 7 is enough. These tags
    // don't set the price, which comes from GetRoomPrice; a change to one threshold has to be
    // matched in the other.
    engine::SetShown(halfOFFGO, !free && prevOwned >= prevTotal / 2);
    engine::SetShown(freeGO, free);
    if (engine::Label* price = RoomPriceLabel.Get()) {
        // Only the label itself is hidden for a free room; its group stays shown. It is set both
        // ways because the other drawings touch the group alone and would leave a hidden label
        // hidden.
        price->object().SetActive(!free);
        price->SetText(std::to_string(RoomController::GetRoomPrice(PageId)) + kGemIcon);
    }
    HidePetStatus();
    DrawSecretGems(PageId);
}

// Reads no items or pets, as this page has no room behind it. DrawSecretGems counts zero gems for
// it and so hides the slots left from the page before.
void RoomSelectorUI::DrawSoonRoom(int PageId) {
    engine::SetShown(GoLabel, false);
    SetGroupShown(RoomPriceLabel, false);
    engine::SetShown(SoonLabel, true);
    SetGroupShown(ItemsCountLabel, true);
    SetText(ItemsCountLabel, "??");
    SetText(CatNodesLabel, "??");
    SetInteractable(catslots, false);
    SetInteractable(items, false);
    for (const auto& swap : swaps) {
        if (ColorMirrorSwap* s = swap.Get()) s->SetColor(true);
    }
    engine::SetShown(lockSprite, true);
    engine::SetShown(itemsBadge, false);
    engine::SetShown(badgeSpriteBG2, false);
    engine::SetShown(halfOFFGO, false);
    engine::SetShown(freeGO, false);
    HidePetStatus();
    DrawSecretGems(PageId);
}

void RoomSelectorUI::HidePetStatus() {
    // A status still running for a room paged away from would bring the figure back over this page.
    StopSequence(dogAndCounter);
    // The figure is held as a component while SetShown takes a scene object, so a missing figure
    // becomes an empty reference instead of being dereferenced.
    engine::SetShown(uiDog.Get() ? engine::RefTo(&uiDog->object()) : engine::Ref<engine::SceneObject>{}, false);
    engine::SetShown(counter, false);
    engine::SetShown(roomAlert, false);
    engine::SetShown(uiDogAlert, false);
}

// The figure is shown in either case; `back` decides only whether the two alerts mark a finished
// trip.
void RoomSelectorUI::ShowPetHome(bool back) {
    if (DoggoUI* dog = uiDog.Get()) dog->object().SetActive(true);
    engine::SetShown(uiDogAlert, back);
    engine::SetShown(roomAlert, back);
    engine::SetShown(counter, false);
}

// Follows one room's pet for as long as its page is drawn. A pet at home or already back is drawn
// once and the sequence ends; for one that is away, the countdown runs until the return date.
engine::Sequence RoomSelectorUI::CheckDogStuff(int roomID) {
    if (DoggoUI* dog = uiDog.Get()) dog->SetDog(ActiveDogRecord::Read(roomID), roomID);
    const Trip trip = TripOf(roomID);
    if (trip == Trip::Home) {
        ShowPetHome(false);
        co_return;
    }
    if (trip == Trip::Away) {
        if (DoggoUI* dog = uiDog.Get()) dog->object().SetActive(false);
        engine::SetShown(uiDogAlert, false);
        engine::SetShown(roomAlert, false);
        engine::SetShown(counter, true);
        const std::string key = CatTravelController::ReturnDateKey(roomID);
        // Date and clock are read afresh on each pass, so a return date changed during the wait
        // takes effect at the next refresh.
        while (DateEvents::GetDate(key) > engine::TrustedTime().Now()) {
            const auto left = static_cast<float>((DateEvents::GetDate(key) - engine::TrustedTime().Now()).TotalSeconds());
            // The cast drops the fraction: 59.8 seconds left reads as 59.
            if (engine::Label* text = counterTxt.Get()) text->SetText(engine::GroupDigits(static_cast<std::int64_t>(left)) + "s");
            co_await engine::Wait(kCountdownStep);
        }
    }
    // Both a pet that was already back and one whose countdown has just run out arrive here, so
    // the alerts appear without the player changing page.
    ShowPetHome(true);
}

// Never ends by itself; it relies on OnDisable to stop it. Checking repeatedly lets an alert
// appear for a pet that returns while the selector is open.
engine::Sequence RoomSelectorUI::CheckNotifications() {
    while (true) {
        for (int room = 0; room < RoomController::TotalRooms; ++room) {
            // A scene with fewer alerts than rooms simply shows none for the rooms beyond them.
            const auto at = engine::SafeIndex(PageAlerts.size(), room);
            if (at) engine::SetShown(PageAlerts[*at], PetIsBack(room));
        }
        co_await engine::Wait(kAlertStep);
    }
}

void RoomSelectorUI::DrawSecretGems(int roomID) {
    const auto secrets = engine::SafeIndex(ItemManager::RoomTotalSecrets.size(), roomID);
    // A room outside the table of secrets counts as having none, which hides every slot.
    const int count = roomID == LevelPage::PageLimit || !secrets ? 0 : ItemManager::RoomTotalSecrets[*secrets];
    for (std::size_t i = 0; i < gemCounBG.size(); ++i) {
        const int gem = static_cast<int>(i);
        // With 2 secrets and 4 slots, slots 0 and 1 show and 2 and 3 hide. The found mark is
        // updated only for gems below the count.
        engine::SetShown(gemCounBG[i], gem < count);
        if (gem < count && i < gemCountFG.size()) {
            engine::SetShown(gemCountFG[i], engine::Prefs().GetInt(SecretGemKey(roomID, gem)) == 1);
        }
    }
}

void RoomSelectorUI::UpdatePageCounter(int Page) { MovePageToken(PageIndexToken, PageCircles, Page); }

void RoomSelectorUI::ForcePage(int Index) {
    int page = Index;
    if (OrvoDropDown* dropDown = DropDown.Get()) {
        const auto at = engine::SafeIndex(dropDown->buttons.size(), Index);
        // A null button is treated like a missing entry: the index itself serves as the page.
        if (at && dropDown->buttons[*at]) page = dropDown->buttons[*at]->index;
    }
    if (page < 0 || page > LevelPage::PageLimit) {
        engine::Log::Warning("The room selector has no page " + std::to_string(page) + " to show");
        return;
    }
    // This does not call UpdatePage; the badge methods below do so themselves, because they need
    // the page drawn before they go on.
    CentrePage(page);
    DrawDropDown();
}

void RoomSelectorUI::DrawDropDown() {
    OrvoDropDown* dropDown = DropDown.Get();
    if (!dropDown) return;
    const LevelPage* centre = LevelPage::CurrentLevelPage.Get();
    // Without a centre page, -1 matches no room and no entry is marked as selected. The page of
    // rooms to come has no entry either.
    const int centred = centre ? centre->CurrentPage() : -1;
    for (int id = 0; id < RoomController::TotalRooms; ++id) {
        const std::string name = LanguageWizard::GetGameRoomName(id);
        dropDown->SetButton(id, PetIsBack(id) ? kPetBackIcon + name : name, id,
                            id == centred ? OrvoDropDown::eButtonState::Selected : OrvoDropDown::eButtonState::Enabled);
    }
}

void RoomSelectorUI::SelectRoom() { SelectRoom(nullptr); }

// Acts on the centred page by its kind: nothing for rooms to come, a purchase for a locked room,
// and a load for an unlocked one. `window` is opened after the load, and null means no window.
void RoomSelectorUI::SelectRoom(engine::SceneObject* window) {
    const int page = LevelPage::mainPage;
    switch (KindOf(page)) {
        case PageKind::ComingSoon: return;
        case PageKind::Locked: BuyRoom(page); return;
        case PageKind::Unlocked: break;
    }
    GameHud* hud = GameHud::instance.Get();
    if (IsLoadingRoom || !hud) return;
    if (DoggoUI* dog = uiDog.Get()) dog->object().SetActive(false);
    // The flag and toLoadLater are both set before the load is requested, because the callback
    // reads one and clears the other.
    IsLoadingRoom = true;
    hud->object().SetActive(true);
    // Assigned even when there is no window, so one remembered from an earlier request cannot open
    // after this load.
    toLoadLater = window ? engine::RefTo(window) : engine::Ref<engine::SceneObject>{};
    // The callback holds a reference that it checks when it runs, so a selector destroyed during
    // the load is skipped.
    hud->CallCanvasLoadRoom(page, [self = self<RoomSelectorUI>()] {
        if (RoomSelectorUI* selector = self.Get()) selector->DisableSelectorOnLoad();
    });
    SoundManager::Play(eSoundClips::Pop_Open);
}

// Expects a locked room, which SelectRoom has already checked. If the gems don't suffice, the
// player is sent to the store and the selector closes; if saving fails, the room is not loaded.
void RoomSelectorUI::BuyRoom(int room) {
    GameHud* hud = GameHud::instance.Get();
    if (IsLoadingRoom || !hud) return;
    {
        // The gems and the room go together: a kill never leaves gems spent on a locked room.
        engine::PrefTransaction purchase(engine::Prefs(), engine::Durability::PowerSafe);
        // Payment and unlocking both have to stay inside the transaction's scope, ahead of Commit.
        if (!Inventory::PurchaseWithGems(RoomController::GetRoomPrice(room))) {
            hud->EnableStore();
            object().SetActive(false);
            SoundManager::Play(eSoundClips::Enter_Store);
            return;
        }
        RoomController::UnlockRoom(room);
        if (!purchase.Commit()) {
            engine::Log::Error("Buying room " + std::to_string(room) + " could not be saved");
            return;
        }
    }
    // Sound, analytics and loading come only after the purchase has been committed.
    SoundManager::Play(eSoundClips::Coin_3);
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->CloseAll(-1);
    const double days = (engine::TrustedTime().Now() - DateEvents::GetDate("FirstLogin")).TotalSeconds() / 86400;
    // Whole days are reported, so 2.5 days counts as 2. The cap of 2e9 keeps a huge span within
    // the range of a 32-bit int, where the cast would otherwise be undefined.
    engine::Analytics::Event("RoomPurchase", {{"Room", room}, {"DaysAfterFirstLogin", static_cast<int>(std::min(days, 2e9))}});
    // The new room loads once, however often the button is tapped while the window closes.
    IsLoadingRoom = true;
    // A purchase asks for no window, so one left from an earlier request is forgotten.
    toLoadLater.Reset();
    hud->object().SetActive(true);
    hud->CallCanvasLoadRoom(room, [self = self<RoomSelectorUI>()] {
        if (RoomSelectorUI* selector = self.Get()) selector->DisableSelectorOnLoad();
    });
    SoundManager::Play(eSoundClips::BFD_regalo_abierto);
}

// The last step of both entering and buying: it frees the selector for another load and hides it
// before any requested window opens.
void RoomSelectorUI::DisableSelectorOnLoad() {
    IsLoadingRoom = false;
    object().SetActive(false);
    engine::SceneObject* window = toLoadLater.Get();
    // A pet that is back in the loaded room takes precedence, and the requested window is then not
    // opened.
    if (!window || PetIsBack(LoadedRoom::ID())) return;
    if (PopUpManager* popUps = PopUpManager::instance.Get()) {
        // The order matters: closing everything after opening would close the new window too.
        popUps->CloseAll(-1);
        popUps->OpenPopUp(window);
    }
}

// Unlike the enter button, this does nothing on a locked page, so asking for an album never starts
// a purchase.
void RoomSelectorUI::ChangeRoomAndOpenUI(engine::SceneObject* window) {
    if (KindOf(LevelPage::mainPage) != PageKind::Unlocked) return;
    // For another room, the window travels through SelectRoom and opens in DisableSelectorOnLoad
    // once the load is done.
    if (LevelPage::mainPage != LoadedRoom::ID()) {
        SelectRoom(window);
        return;
    }
    if (PopUpManager* popUps = PopUpManager::instance.Get()) {
        popUps->CloseAll(-1);
        popUps->OpenPopUp(window);
    }
}

void RoomSelectorUI::PlayBadge(const engine::Ref<engine::SceneObject>& badge) {
    engine::SceneObject* shown = badge.Get();
    if (!shown) return;
    shown->SetActive(true);
    // A badge without an animator still shows, only without its animation.
    if (engine::Animator* animator = shown->GetComponent<engine::Animator>()) animator->Play(kBadgeState);
}

void RoomSelectorUI::TotalItemsBFD(int page) {
    ForcePage(page);
    UpdatePage(page);
    // Played last, because UpdatePage sets this badge's visibility from the item count and could
    // hide it again.
    PlayBadge(itemsBadge);
}

void RoomSelectorUI::NewSecretGemBFD(int page, int gem) {
    // The gem is checked before the page moves, so an unknown one leaves the selector where it
    // was.
    const auto at = engine::SafeIndex(gemCountFG.size(), gem);
    if (!at) {
        engine::Log::Warning("RoomSelectorUI: room " + std::to_string(page) + " shows no secret gem " + std::to_string(gem) + ".");
        return;
    }
    ForcePage(page);
    UpdatePage(page);
    // Shows the gem's mark even if UpdatePage has just hidden it because its stored value was not
    // 1.
    PlayBadge(gemCountFG[*at]);
}

void RoomSelectorUI::SecretBFD(int page) {
    ForcePage(page);
    UpdatePage(page);
}

// Every carousel page gets the same direction, not just the centre one.
void RoomSelectorUI::ForceToPage(int direction) {
    for (const auto& page : pages) {
        if (LevelPage* p = page.Get()) p->ForceToPage(direction);
    }
}
