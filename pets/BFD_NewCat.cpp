/*
 * Runs one opening of the reveal, from the price shown to the pet handed over. OnEnable sets the
 * texts and controls for a gift or a gem price. The buy control enters CallCatPurchase, which
 * decides whether the pet is free, sends a player short of gems to the store, and leaves payment,
 * unlocking and placement to TakePet as one transaction. Only after that succeeds do the
 * animation, the picture and the sound change. DisableBFD ends the opening and tells the OnClose
 * listeners.
 */
#include "pets/BFD_NewCat.h"

#include <string>

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/PopUpManager.h"
#include "core/save/TutorialFlags.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/AnimatedButton.h"
#include "core/widgets/ShowGroup.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "pets/CatDataNodes.h"
#include "pets/CatPurchaser.h"
#include "pets/KittyShuffle.h"
#include "pets/LocalizedCounter.h"
#include "rooms/BFDKitty.h"
#include "rooms/BFD_Audio.h"
#include "rooms/CatManager.h"
#include "rooms/GameHud.h"
#include "rooms/LoadedRoom.h"

namespace {

constexpr int kHeadlineMaterial = 3;

}  // namespace

BFD_NewCat::BFD_NewCat() {
    // The free gift and the close listeners last for the run: a fresh start has neither.
    static const bool resetRegistered = [] {
        // The local static registers this once, however many reveals are constructed.
        engine::StaticState::OnReset([] {
            isFree = false;
            OnClose.DisconnectAll();
        });
        return true;
    }();
    (void)resetRegistered;
}

void BFD_NewCat::Fields(engine::FieldBinder& f) {
    f("ShareButton", ShareButton);
    f("mAnimator", mAnimator);
    f("kitty", kitty);
    f("NewCatLabel", NewCatLabel);
    f("PriceLabel", PriceLabel);
    f("NotNowButton", NotNowButton);
    f("OkButton", OkButton);
    f("bfdAudioPre", bfdAudioPre);
    f("bfdAudioOn", bfdAudioOn);
    f("popMngr", popMngr);
}

int BFD_NewCat::Price() const { return CatPurchaser::Price(); }

void BFD_NewCat::OnEnable() {
    ShowPrice();
    ShowGroup(ShareButton.Get(), TutorialFlags::TutorialFinished());
    if (bfdAudioPre) bfdAudioPre->PlayAudio(eSoundClips::BFD_NEWCAT_BUTTON_OPEN);
    // DisableBFD picks the audio to close by this flag, so each opening must start with it false.
    // PurchasedCatID keeps its earlier value.
    CatPurchased = false;
}

void BFD_NewCat::ShowPrice() {
    // Both branches set the same four controls, because a gift opening and a paid one can follow
    // each other on the same object and neither may leave its layout behind.
    if (isFree) {
        if (NewCatLabel) NewCatLabel->SetText("");
        if (PriceLabel) ExtensionMethods::UpdateText(*PriceLabel, LanguageWizard::GetGameText(Game::rowIds::General_Free));
        ShowGroup(NotNowButton.Get(), false);
        if (OkButton) OkButton->anchoredPosition = kBuyAlone;
    } else {
        if (NewCatLabel) {
            ExtensionMethods::UpdateText(*NewCatLabel, LanguageWizard::GetGameText(Game::rowIds::UI_Album_NewCat),
                                         kHeadlineMaterial);
        }
        if (PriceLabel) {
            ExtensionMethods::UpdateText(*PriceLabel, std::to_string(Price()) + Inventory::GetEmojiCode(eCurrencyType::gem));
        }
        ShowGroup(NotNowButton.Get(), true);
        if (OkButton) OkButton->anchoredPosition = kBuyBeside;
    }
    if (OkButton) {
        // No gems for nothing: with the whole line owned there is nothing to buy.
        if (auto* buy = OkButton->object().GetComponent<AnimatedButton>()) buy->interactable = CatPurchaser::AnyCatLeft();
        // A gift's buy control counts no gems towards a price it does not ask.
        if (auto* counter = OkButton->object().GetComponentInChildren<LocalizedCounter>(true)) counter->SetEnabled(!isFree);
    }
}

void BFD_NewCat::OnDisable() {
    if (PopUpManager* popUps = popMngr ? popMngr.Get() : PopUpManager::instance.Get()) popUps->CountPopUpsOpen();
}

int BFD_NewCat::TakePet(bool free) {
    // The payment, the unlocking and the place are written inside this transaction, so a pet
    // cannot be stored without its payment or the other way round.
    engine::PrefTransaction purchase(engine::Prefs(), engine::Durability::PowerSafe);
    // Payment comes first: when it fails, the method returns before a pet is chosen or placed.
    if (!free && !CatPurchaser::TryPurchaseCat()) return -1;
    const int cat = CatPurchaser::PurchaseCat();
    // Until the second lesson is over the new pet takes the room's first place.
    KittyShuffle::SetCatAtRoom(cat, LoadedRoom::ID(),
                               TutorialFlags::IsSecondTutorialFinished() ? CatDataNodes::NoCat : 0);
    // The -1 returned here stops the caller before it clears isFree, so a gift that could not be
    // stored can still be claimed.
    if (!purchase.Commit()) {
        engine::Log::Error("BFD_NewCat: pet " + std::to_string(cat) + " could not be kept; the gems stay");
        // The wallet and the walking pets' places read the store again: it holds neither payment nor place.
        Inventory::LoadSavedData();
        KittyShuffle::UpdateData();
        return -1;
    }
    return cat;
}

void BFD_NewCat::CallCatPurchase() {
    if (!CatPurchaser::AnyCatLeft()) {
        engine::Log::Warning("BFD_NewCat: every pet of the line is owned; nothing is bought");
        return;
    }
    // A gift taken at 10 s sets PurchaseDelay to 12. If isFree is set again and the control is
    // used at 11 s, that purchase asks for gems; at 12.5 s it is free.
    const bool free = isFree && engine::Time::time() > PurchaseDelay;
    // Checked ahead of TakePet so that a lack of gems opens the store; from TakePet it would come
    // back as a plain -1.
    if (!free && !CatPurchaser::CanPurchaseCat()) {
        if (GameHud* canvas = GameHud::instance.Get()) canvas->EnableStore();
        return;
    }
    const int cat = TakePet(free);
    if (cat < 0) return;
    PurchaseDelay = engine::Time::time() + kFreeRepeatSeconds;
    PurchasedCatID = cat;
    if (mAnimator) mAnimator->SetTrigger("Open");
    if (kitty) {
        if (const auto data = CatManager::GetCat(cat, 0)) kitty->FillData(*data);
    }
    // Cleared only once a pet was given, so one gift covers one pet.
    isFree = false;
    engine::Analytics::Event("NewCat_" + std::to_string(CatManager::UnlockedCats().size()));
    if (bfdAudioPre) bfdAudioPre->Stop();
    if (bfdAudioOn) bfdAudioOn->PlayAudio(eSoundClips::BFD_gato_nuevo);
    CatPurchased = true;
}

void BFD_NewCat::DisableBFD() {
    if (mAnimator) mAnimator->Rebind();
    object().SetActive(false);
    // Sent at every close, bought or not: the id can come from an earlier opening, or be 0 when no
    // pet was given yet. CatPurchased tells whether this opening gave one.
    OnClose(PurchasedCatID);
    if (BFD_Audio* audio = CatPurchased ? bfdAudioOn.Get() : bfdAudioPre.Get()) audio->CloseBFD();
}
