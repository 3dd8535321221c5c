/*
 * Saves a memento piece as soon as its gift opens and uncovers it on screen in a later step.
 * TriggerBFD saves the piece, brings the pet back and fills in the picture, labels and colours.
 * The animation then calls CallUnlockPiece, which uncovers the piece, pays the trip coins and
 * frees the strip's timers; Disable closes the screen. mementoToUnlock carries the piece between
 * these steps, so TriggerBFD has to come first.
 */
#include "rooms/reveal/BFD_Memento.h"

#include <memory>
#include <string>

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "core/widgets/ShowGroup.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "engine/util/Random.h"
#include "rooms/BFDKitty.h"
#include "rooms/BFD_Audio.h"
#include "rooms/CatData.h"
#include "rooms/CatManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/LoadedRoom.h"
#include "rooms/PetPlacement.h"
#include "rooms/reveal/GiftCoins.h"
#include "rooms/reveal/MementoPicture.h"
#include "rooms/strip/CatSlot.h"
#include "rooms/strip/TimerManager.h"

void BFD_Memento::Fields(engine::FieldBinder& f) {
    f("ShareButton", ShareButton);
    f("PuzzleLabel", PuzzleLabel);
    f("MementoRandomWordLabel", MementoRandomWordLabel);
    f("puzzle", puzzle);
    f("puzzleImage", puzzleImage);
    f("ShineColor", ShineColor);
    f("bfdKitty", bfdKitty);
    f("bfdAudio", bfdAudio);
    f("mementoPieces", mementoPieces);
}

void BFD_Memento::TriggerBFD(CatSlot& slot) {
    const std::vector<CatSlot::StealEntry> loot = slot.GetStealList();
    if (loot.empty() || loot.front().first != eTheftTypes::Memento) {
        engine::Log::Warning("BFD_Memento: trip slot " + std::to_string(slot.iD) + " brings no memento; nothing is revealed");
        return;
    }
    // Checked before anything changes, because the picture object is also what stores the piece.
    if (!puzzle) {
        engine::Log::Error("BFD_Memento: the reveal has no memento picture; the piece waits in its slot");
        return;
    }
    const int cat = slot.GetCatSkinID();
    ShowGroup(ShareButton.Get(), TutorialFlags::TutorialFinished());
    object().SetActive(true);
    mementoToUnlock = loot.front().second;
    engine::Log::Info("MEMENTO: " + std::to_string(mementoToUnlock));
    // The picture is set up for this pet before PieceSprite is asked for its piece, and before the
    // piece is unlocked below.
    puzzle->UpdatePuzzle(cat);
    if (puzzleImage) puzzleImage->sprite = puzzle->PieceSprite(mementoToUnlock);

    // The piece, the trip count and the emptied slot are kept together, as the gift opens.
    {
        engine::PrefTransaction opened(engine::Prefs(), engine::Durability::PowerSafe);
        puzzle->UnlockMemento(cat, mementoToUnlock);
        OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, engine::SaturatingAdd(CatTravelController::TravelCount(), 1));
        slot.ClearStealList();
        if (!opened.Commit()) engine::Log::Error("BFD_Memento: the piece of trip slot " + std::to_string(slot.iD) + " could not be kept");
    }
    CatTravelController::CatIsBackFromSteal(cat);

    const std::shared_ptr<CatData> pet = CatManager::GetCat(cat, 0);
    // Without data for the pet, the cat and the piece colours stay as they were.
    if (pet) {
        if (bfdKitty) bfdKitty->FillData(*pet);
        for (const engine::Ref<engine::Image>& piece : mementoPieces)
            if (piece) piece->color = pet->mementoColor;
    }
    // The pet is put in the room now loaded, as BFD_Item does for a repeated find.
    PetPlacement::Place(cat, LoadedRoom::ID());
    if (PuzzleLabel) ExtensionMethods::UpdateText(*PuzzleLabel, LanguageWizard::GetMementoDescription(cat), 0);
    if (MementoRandomWordLabel) {
        // Asked after the unlock, so the piece that completes the picture already brings the final
        // message.
        const std::string words = puzzle->IsMementoFinished(cat) ? LanguageWizard::GetRandomFinalMementoMessage()
                                                                 : LanguageWizard::GetRandomMementoMessage();
        ExtensionMethods::UpdateText(*MementoRandomWordLabel, words, 0);
    }
    if (bfdAudio) bfdAudio->PlayAudio(eSoundClips::BFD_MEMENTO);
}

void BFD_Memento::CallUnlockPiece() {
    if (puzzle) puzzle->DisableAnimation(mementoToUnlock, ShineColor);
    OnBFDMiddle(mementoToUnlock);
    GiveGoldReward();
    // This reveal frees the strip's timers only here, so the animation has to reach
    // CallUnlockPiece; BFD_Item frees them as its box opens.
    if (TimerManager* strip = TimerManager::instance.Get()) strip->SetTimersLocked(false);
}

void BFD_Memento::GiveGoldReward() {
    // Gives 0 to 5 icons, where the item reveal gives 1 to 5. A draw of 0 brings no coins even
    // after the tutorial, since FlyTripReward does nothing for it.
    RewardToGive = TutorialFlags::TutorialFinished() ? engine::Random::Range(0, 6) : 0;
    const engine::Vec2 from = puzzleImage ? puzzleImage->object().transform().position() : engine::Vec2{0, 0};
    GiftCoins::FlyTripReward(RewardToGive, from, false);
}

void BFD_Memento::Disable() {
    // Raised before the screen is hidden and the picture destroyed, so listeners can still use
    // both.
    OnBFDClose(mementoToUnlock);
    if (bfdAudio) bfdAudio->CloseBFD();
    object().SetActive(false);
    if (puzzle) puzzle->DestroyMemento();
}
