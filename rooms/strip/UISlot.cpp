/*
 * Redraws one strip slot from its CatSlot record and turns taps and bells into the slot's opening.
 * InitSlotData has to bind the record first; from then on FixedUpdate polls UpdateSlotUI, which
 * picks the drawing from the record's state. The tap, the paid bell and the ad bell meet in
 * ForceOpenSocket, which clears the record and raises SlotOpened. Because drawing is polled,
 * showCat, runningBFD and timeToReturn keep one-off steps from starting again at each redraw.
 */
#include "rooms/strip/UISlot.h"

#include <string>
#include <utility>

#include "core/ads/RewardedVideos.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/GenericConfirmation.h"
#include "core/save/DateEvents.h"
#include "core/save/TutorialFlags.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/ImageSwaper.h"
#include "core/widgets/RawImageScroller.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/TrustedClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "rooms/BFDKitty.h"
#include "rooms/CatManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/GameHud.h"
#include "rooms/ItemManager.h"
#include "rooms/strip/BellUI.h"
#include "rooms/strip/CatSlot.h"
#include "rooms/strip/CatSlotsActions.h"

void UISlot::Fields(engine::FieldBinder& f) {
    f("ID", ID);
    f("TimerLabel", TimerLabel);
    f("CatPreview", CatPreview);
    f("BgScroll", BgScroll);
    f("PortraitImage", PortraitImage);
    f("Alert", Alert);
    f("catAnimation", catAnimation);
    f("UIAnimation", UIAnimation);
    f("BellObject", BellObject);
    f("ADBellUI", ADBellUI);
    f("boxSprite", boxSprite);
    f("itemBox", itemBox);
    f("mementoBox", mementoBox);
    f("goldBox", goldBox);
}

void UISlot::InitSlotData(std::vector<std::shared_ptr<engine::Sprite>> sprites) {
    scrollingSprites = std::move(sprites);
    CatSlotsActions* records = CatSlotsActions::Instance.Get();
    LinkedCatSlot = records ? records->GetSlot(ID) : nullptr;
    if (!LinkedCatSlot) engine::Log::Warning("UISlot " + std::to_string(ID) + " has no slot record to show");
    Listen(CatTravelController::CatSendToSteal, [this] { CatSendToSteal(); });
    UpdateSlotUI();
    // Covers a trip whose start was announced before this slot listened: without it the slot would
    // have no travel frames, background or bell. CatSendToSteal sets skinOn, so the set-up is not
    // repeated here.
    if (!skinOn) CatSendToSteal();
}

// The event names no slot, so each listening slot redoes its set-up, one that is empty or already
// travelling included.
void UISlot::CatSendToSteal() {
    showCat = false;
    skinOn = true;
    // Shown first: the idle drawing's enter animation, and its hide after it, run on the slot.
    object().SetActive(true);
    UpdateSlotUI();
    const int pet = LinkedCatSlot ? LinkedCatSlot->GetCatSkinID() : 0;
    if (const std::shared_ptr<CatData> data = CatManager::GetCat(pet, 0)) {
        if (CatPreview) CatPreview->TriggerAnimation(data->GetSpriteTravel(), kTravelFrameSeconds, 1);
        if (catAnimation) catAnimation->FillData(*data);
    }
    if (TutorialFlags::TutorialFinished()) OfferBell();
    if (BgScroll && BgScroll->source && !scrollingSprites.empty()) {
        // The upper bound is exclusive, so size() still gives a valid index.
        const auto& picture = scrollingSprites[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(scrollingSprites.size())))];
        if (picture) BgScroll->source->texture = picture->texture;
    }
    SlotSendToSteal(*this);
    // Below zero means the turning point is not worked out yet; the next DrawNotReadySlot measures
    // it and sets the outward direction.
    timeToReturn = -1;
}

// Now and then, at most once an hour, the ad bell in place of the paid one.
void UISlot::OfferBell() {
    const int roll = engine::Random::Range(0, 100);
    const engine::DateTime now = engine::TrustedTime().Now();
    // Rolls 51 to 99 pass, 49 in 100. Despite its name the key holds the earliest time of the next
    // offer, one hour after this one, and it moves on when the bell is shown, whether or not it is
    // used.
    if (roll >= kAdBellRoll && RewardedVideos::IsAdReady() && now > DateEvents::GetDate(LastAdBellKey)) {
        engine::SetShown(ADBellUI, true);
        SetBell(false);
        DateEvents::UpdateDatePair(LastAdBellKey, now.AddSeconds(3600));
    } else {
        if (BellObject) BellObject->UpdatePrice(LinkedCatSlot ? LinkedCatSlot->GetRawTimeLeft() : 0);
        SetBell(true);
        engine::SetShown(ADBellUI, false);
    }
}

void UISlot::FixedUpdate() {
    // Counts up the seconds since the last redraw; it is not a point in time.
    nextCatUIUpdate += engine::Time::deltaTime();
    if (nextCatUIUpdate > kRefreshSeconds) {
        UpdateSlotUI();
        nextCatUIUpdate = 0;
    }
}

// Lets the next EnableReadySprites play the return and choose the box afresh.
void UISlot::OnDisable() { showCat = false; }

void UISlot::UpdateSlotUI() {
    // The travelling and ready drawings use LinkedCatSlot without testing it, so they rely on this
    // check.
    if (!LinkedCatSlot) return;
    if (!LinkedCatSlot->IsUnlocked()) {
        DrawLockedSlot();
    } else if (!LinkedCatSlot->OnTheft()) {
        DrawEmptySlot();
    } else if (LinkedCatSlot->IsReady()) {
        DrawReadySlot();
        // Raised once per return. With no listener isReady stays false, so one that subscribes
        // later still gets the event at the next redraw.
        if (!OnSlotReady.Empty() && !isReady) {
            isReady = true;
            OnSlotReady(*this);
        }
    } else {
        DrawNotReadySlot();
        isReady = false;
    }
}

void UISlot::DrawLockedSlot() {
    if (TimerLabel) TimerLabel->SetText("Locked");
    engine::SetShown(Alert, false);
}

void UISlot::DrawEmptySlot() {
    if (TimerLabel) TimerLabel->SetText("Empty");
    SetPortrait(false);
    SetScroller(false);
    engine::SetShown(Alert, false);
    SetBell(false);
    engine::SetShown(ADBellUI, false);
    // During the first second of play an empty slot is switched off after one frame, without the
    // enter animation. Setting runningBFD here also makes the check below skip that animation.
    if (engine::Time::time() < 1) {
        runningBFD = true;
        StartSequence(EndInOneFrame());
    }
    // Later on EnterBFD gets kEnterSeconds to play before the slot is hidden; the flag keeps the
    // redraws in between from triggering it again.
    if (!runningBFD) {
        runningBFD = true;
        if (UIAnimation) UIAnimation->SetTrigger("EnterBFD");
        StartSequence(EndCatAnimation());
    }
}

void UISlot::DrawNotReadySlot() {
    // The first draw of a trip takes half the full span as the turning point and faces the pet
    // outward. For an 1800 second trip that is 900: at the first redraw with fewer than 900
    // seconds left, the portrait and the scroll are mirrored, once. A slot first drawn past
    // halfway turns at its next redraw.
    if (timeToReturn < 0) {
        timeToReturn = LinkedCatSlot->GetTotalSpanSeconds() * 0.5f;
        if (PortraitImage) PortraitImage->object().transform().SetLocalScale({1, 1});
        if (BgScroll) BgScroll->speed = {kScrollSpeed, 0, 0};
        comingBack = false;
    } else if (!comingBack && static_cast<float>(LinkedCatSlot->GetTimeLeftInt()) < timeToReturn) {
        comingBack = true;
        if (PortraitImage) PortraitImage->object().transform().SetLocalScale({-1, 1});
        if (BgScroll) BgScroll->speed = {-kScrollSpeed, 0, 0};
    }
    // Has to be off during a trip, because DrawReadySlot takes an active catAnimation to mean the
    // return is already drawn.
    if (catAnimation) catAnimation->object().SetActive(false);
    if (TimerLabel) TimerLabel->SetText(LinkedCatSlot->GetTimeLeft());
    // OfferBell is not called before the tutorial is finished, so until then the paid bell is
    // priced and shown here.
    if (!TutorialFlags::TutorialFinished()) {
        if (BellObject) BellObject->UpdatePrice(LinkedCatSlot->GetRawTimeLeft());
        SetBell(true);
    }
    engine::SetShown(Alert, false);
    SetScroller(true);
    SetPortrait(true);
}

void UISlot::DrawReadySlot() {
    // Later redraws stop here, so the return sequence is not started again at each poll.
    if (catAnimation && catAnimation->object().activeSelf()) return;
    if (catAnimation) catAnimation->object().SetActive(true);
    SetPortrait(false);
    if (CatPreview) CatPreview->isEnabled = false;
    SetScroller(false);
    if (TimerLabel) TimerLabel->SetText("");
    SetBell(false);
    engine::SetShown(ADBellUI, false);
    StartSequence(EnableReadySprites());
    timeToReturn = -1;
}

engine::Sequence UISlot::EnableReadySprites() {
    if (!showCat) {
        if (UIAnimation) UIAnimation->SetTrigger("CatIsBack");
        showCat = true;
        onCatBack();
        const std::vector<CatSlot::StealEntry> loot = LinkedCatSlot->GetStealList();
        // The first loot entry alone decides the box: a memento has its own, a generic item gets
        // the item box unless it is already unlocked in the room of origin, and other kinds get
        // gold. Item 7 from room 2 shows itemBox, or goldBox once that room has item 7.
        std::shared_ptr<engine::Sprite> box = goldBox;
        if (loot.empty()) {
            engine::Log::Warning("UISlot " + std::to_string(ID) + " is back with nothing; no box is shown");
            box = nullptr;
        } else if (loot.front().first == eTheftTypes::Memento) {
            box = mementoBox;
        } else if (loot.front().first == eTheftTypes::GenericItem) {
            const int origin = LinkedCatSlot->GetRoomOrigin();
            engine::Log::Info("Item or Gold, CAT SHOWS! " + std::to_string(loot.front().second) + " of room " + std::to_string(origin));
            const bool owned = ItemManager::IsItemUnlocked(loot.front().second, origin);
            engine::Log::Info(owned ? "Gold box 1" : "Item box 1");
            box = owned ? goldBox : itemBox;
        } else {
            engine::Log::Info("Gold box 2");
        }
        if (boxSprite) boxSprite->sprite = box;
    }
    co_await engine::NextFrame();
}

engine::Sequence UISlot::EndInOneFrame() {
    co_await engine::NextFrame();
    runningBFD = false;
    object().SetActive(false);
}

engine::Sequence UISlot::EndCatAnimation() {
    co_await engine::Wait(kEnterSeconds);
    runningBFD = false;
    object().SetActive(false);
}

void UISlot::TryOpenSocket() {
    // A tap during a trip matches none of the cases below and does nothing; NotReadyTap is raised
    // for an empty slot.
    if (locked || !LinkedCatSlot) return;
    if (!LinkedCatSlot->IsUnlocked()) {
        LockedTap(*this);
    } else if (!LinkedCatSlot->OnTheft()) {
        NotReadyTap(*this);
    } else if (LinkedCatSlot->IsReady()) {
        ForceOpenSocket();
        SoundManager::Play(eSoundClips::Meow_2);
    }
}

void UISlot::BellCall() {
    if (locked || !LinkedCatSlot) return;
    if (LinkedCatSlot->OnTheft()) {
        GameHud* canvas = GameHud::instance.Get();
        // In the tutorial the bell skips the dialog and the store, but TriggerBell still takes the
        // price.
        if (!TutorialFlags::TutorialFinished()) {
            TriggerBell();
        } else if (Inventory::CanUseCoins(Inventory::GetBellPrice(LinkedCatSlot->GetRawTimeLeft()))) {
            if (GenericConfirmation* dialog = canvas ? canvas->confirmation.Get() : nullptr) {
                // The answer comes later, when the slot may be gone, so the callback holds a Ref
                // and tests it. TriggerBell then checks the trip and works out the price again,
                // since time has passed while the dialog was open.
                dialog->Ask(LanguageWizard::GetGameText(Game::rowIds::UI_Confirmation_Text_Bell),
                            [slot = self<UISlot>()] {
                                if (slot) slot->TriggerBell();
                            },
                            {});
            }
        } else if (canvas) {
            canvas->EnableStore();
        }
    }
    SoundManager::Play(eSoundClips::Pop_Open);
}

// Charged only for a trip still under way, and only when the coins are taken.
void UISlot::TriggerBell() {
    if (!LinkedCatSlot || !LinkedCatSlot->OnTheft()) {
        engine::Log::Info("UISlot " + std::to_string(ID) + ": no trip to ring home; the bell costs nothing");
        return;
    }
    // Payment comes before ForceOpenSocket, which clears the date the remaining time and so the
    // price depend on.
    if (!Inventory::PurchaseWithCoins(Inventory::GetBellPrice(LinkedCatSlot->GetRawTimeLeft()))) {
        engine::Log::Warning("UISlot " + std::to_string(ID) + ": the coins no longer cover the bell; nothing is charged");
        return;
    }
    ForceOpenSocket();
    SoundManager::Play(eSoundClips::Bell);
}

// The video stands in for the price, so no coins are taken.
void UISlot::BellCalledByAd() {
    ForceOpenSocket();
    SoundManager::Play(eSoundClips::Bell);
}

void UISlot::ForceOpenSocket() {
    if (!LinkedCatSlot) return;
    // Cleared before the event, so SlotOpened listeners already find the slot free. They get the
    // record itself, and nothing here empties its steal list.
    LinkedCatSlot->ClearSlot();
    isReady = false;
    SlotOpened(*LinkedCatSlot);
}

void UISlot::SetBell(bool shown) {
    if (BellObject) BellObject->EnableBell(shown);
}

void UISlot::SetScroller(bool enabled) {
    if (!BgScroll) return;
    // The scroller and the picture it moves are switched separately; stopping the scroller alone
    // would leave a still background on show.
    BgScroll->SetEnabled(enabled);
    if (BgScroll->source) BgScroll->source->SetEnabled(enabled);
}

void UISlot::SetPortrait(bool enabled) {
    if (PortraitImage) PortraitImage->SetEnabled(enabled);
}
