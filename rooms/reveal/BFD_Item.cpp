/*
 * Turns the first find of a trip slot into a saved item and a reveal screen. TriggerBFD checks the
 * slot, sets the item's room and calls EnableBFD, which saves the result, dresses the screen for a
 * new or a repeated find and brings the pet back. The screen's animation and controls then call
 * the rest: GiveGoldReward pays coins, TriggerRoomBFDRoomLoad goes to the item's room and Disable
 * closes. They share Repeated, RoomToLoad and ItemStolenId, where -1 marks a find that could not
 * be saved.
 */
#include "rooms/reveal/BFD_Item.h"

#include <string>

#include "core/effects/ParticleManager.h"
#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "core/tables/EconomyValues.h"
#include "core/widgets/ShowGroup.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "engine/util/Random.h"
#include "rooms/BFDKitty.h"
#include "rooms/BFD_Audio.h"
#include "rooms/CatManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/PetPlacement.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"
#include "rooms/reveal/GiftCoins.h"
#include "rooms/strip/CatSlot.h"
#include "rooms/strip/TimerManager.h"

// goldShareTxt is not among the bound fields; it starts with the one row given in the header.
void BFD_Item::Fields(engine::FieldBinder& f) {
    f("ShareButton", ShareButton);
    f("TapBlocker", TapBlocker);
    f("ItemPreview", ItemPreview);
    f("BFDNode", BFDNode);
    f("anim", anim);
    f("bfdKitty", bfdKitty);
    f("DescriptionLabel", DescriptionLabel);
    f("BoxCoverRenderer", BoxCoverRenderer);
    f("BoxBodyRenderer", BoxBodyRenderer);
    f("BoxCoverOnCat", BoxCoverOnCat);
    f("BoxBodyOnCat", BoxBodyOnCat);
    f("BoxNormalItemCover", BoxNormalItemCover);
    f("BoxNormalItemBody", BoxNormalItemBody);
    f("BoxRepeatedItemCover", BoxRepeatedItemCover);
    f("BoxRepeatedlItemBody", BoxRepeatedlItemBody);
    f("PlaceButton", PlaceButton);
    f("placeTxt", placeTxt);
    f("coolTxt", coolTxt);
    f("bfdAudio", bfdAudio);
}

void BFD_Item::TriggerBFD(CatSlot& slot) {
    const std::vector<CatSlot::StealEntry> loot = slot.GetStealList();
    // Only the first find is looked at, and a slot that fails this check is left unchanged.
    if (loot.empty() || loot.front().first != eTheftTypes::GenericItem) {
        engine::Log::Warning("BFD_Item: trip slot " + std::to_string(slot.iD) + " brings no item; nothing is revealed");
        return;
    }
    engine::SetShown(TapBlocker, true);
    ShowGroup(ShareButton.Get(), TutorialFlags::TutorialFinished());
    if (bfdKitty) {
        if (const std::shared_ptr<CatData> pet = CatManager::GetCat(slot.GetCatSkinID(), 0)) bfdKitty->FillData(*pet);
    }
    // The screen's animation starts over.
    object().SetActive(true);
    if (anim) {
        anim->Rebind();
        anim->SetBool("TriggerLoad", false);
    }
    // Has to be set before EnableBFD, which reads it as the item's origin.
    RoomToLoad = slot.GetRoomOrigin();
    EnableBFD(slot, loot.front().second);
    // Overrides the x of 277 that EnableBFD gives a new item: the share button is hidden during
    // the tutorial, so the place button goes to 0, as it does for a repeated find.
    if (!TutorialFlags::TutorialFinished()) MovePlaceButton(0);
}

void BFD_Item::EnableBFD(CatSlot& slot, int item) {
    AnimationRunning = true;
    engine::SetShown(BFDNode, true);
    const int origin = RoomToLoad;
    ItemStolenId = item;
    if (ItemPreview) ItemPreview->sprite = ItemManager::GetItemSprite(item, origin);
    // Asked before the item is stored below; asked later, a new item would look repeated.
    Repeated = ItemManager::IsItemUnlocked(item, origin);
    // The trip counts, the item is kept and the slot's list is emptied together, when the box opens.
    {
        engine::PrefTransaction opened(engine::Prefs(), engine::Durability::PowerSafe);
        // SaturatingAdd holds the count at the top of its range instead of overflowing.
        OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, engine::SaturatingAdd(CatTravelController::TravelCount(), 1));
        if (!Repeated) ItemManager::StoreItemUnlocked(item, origin);
        slot.ClearStealList();
        if (!opened.Commit()) {
            engine::Log::Error("BFD_Item: the find of trip slot " + std::to_string(slot.iD) + " could not be kept");
            // The -1 holds back the unlock notice below and, in Disable, the room update and
            // BFDEnded. The rest of the screen still plays.
            ItemStolenId = -1;
        }
    }
    eSoundClips clip = eSoundClips::BFD_ITEM;
    if (Repeated) {
        if (DescriptionLabel && !goldShareTxt.empty()) {
            const auto row = goldShareTxt[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(goldShareTxt.size())))];
            ExtensionMethods::UpdateText(*DescriptionLabel, LanguageWizard::GetGameText(row), 0);
        }
        ShowGroup(ShareButton.Get(), false);
        MovePlaceButton(0);
        SetBox(BoxRepeatedItemCover, BoxRepeatedlItemBody);
        // The item's picture set above gives way to the coin icon; with no ParticleManager it
        // stays.
        if (ItemPreview) {
            if (ParticleManager* icons = ParticleManager::instance.Get()) ItemPreview->sprite = icons->ParticleSprite(0);
        }
        engine::SetShown(placeTxt, false);
        engine::SetShown(coolTxt, true);
        clip = eSoundClips::BFD_GOLD;
    } else {
        if (DescriptionLabel) ExtensionMethods::UpdateText(*DescriptionLabel, ItemManager::GetItemDescription(item, origin), 0);
        MovePlaceButton(kNewItemPlaceX);
        SetBox(BoxNormalItemCover, BoxNormalItemBody);
        engine::SetShown(placeTxt, true);
        engine::SetShown(coolTxt, false);
    }
    // A repeated find leaves the cat in this room; a new one takes it home with the item.
    PetPlacement::Place(slot.GetCatSkinID(), Repeated ? LoadedRoom::ID() : origin);
    if (bfdAudio) bfdAudio->PlayAudio(clip);
    CatTravelController::CatIsBackFromSteal(slot.GetCatSkinID());
    // Told after the transaction has closed, and only for an item that is both new and kept.
    if (!Repeated && ItemStolenId >= 0) ItemManager::ItemUnlocked(item);
    if (TimerManager* strip = TimerManager::instance.Get()) strip->SetTimersLocked(false);
    AnimationRunning = false;
}

// Listeners get -1 when the find could not be saved.
void BFD_Item::BFDHalf() { BFDHalfCall(ItemStolenId); }

void BFD_Item::GiveGoldReward() {
    BFDHalf();
    const engine::Vec2 from = ItemPreview ? ItemPreview->object().transform().position() : engine::Vec2{0, 0};
    // Range leaves out its upper bound, so this is 1 to 5 icons. During the tutorial it is 0, for
    // which FlyTripReward sends and pays nothing.
    RewardToGive = TutorialFlags::TutorialFinished() ? engine::Random::Range(1, 6) : 0;
    GiftCoins::FlyTripReward(RewardToGive, from, true);
    if (Repeated) {
        // Comes on top of the trip reward, one coin per icon: with table values of 10 and 15, 10
        // to 14 icons fly and pay as many coins.
        const int gold = engine::Random::Range(EconomyValues::GetPrice(Economy::rowIds::CAT_TRAVEL_GOLD_MIN),
                                               EconomyValues::GetPrice(Economy::rowIds::CAT_TRAVEL_GOLD_MAX));
        GiftCoins::FlyCoinEach(gold, from, true);
    }
}

void BFD_Item::TriggerRoomBFDRoomLoad() {
    // A repeated find has nothing new to show in its room, so the player stays in this one.
    if (RoomToLoad != LoadedRoom::ID() && !Repeated) RoomController::LoadRoom(RoomToLoad);
}

// The item was kept when the box opened; closing shows it at its spot.
void BFD_Item::Disable() {
    engine::SetShown(TapBlocker, false);
    // A repeated find keeps its id too, so BFDEnded is raised for it as well. The room is updated
    // only when it is the item's own.
    if (ItemStolenId >= 0) {
        if (RoomToLoad == LoadedRoom::ID()) {
            if (const engine::Ref<RoomObject> room = LoadedRoom::Get()) room->UpdateItem(ItemStolenId);
        }
        BFDEnded(ItemStolenId);
    }
    if (!AnimationRunning) engine::SetShown(BFDNode, false);
    if (bfdAudio) bfdAudio->CloseBFD();
    object().SetActive(false);
}

void BFD_Item::MovePlaceButton(float x) {
    if (!PlaceButton) return;
    const engine::Vec2 at = PlaceButton->anchoredPosition;
    PlaceButton->anchoredPosition = {x, at.y};
}

void BFD_Item::SetBox(const std::shared_ptr<engine::Sprite>& cover, const std::shared_ptr<engine::Sprite>& body) {
    // The box on the cat gets the same pictures as the main box, so the two match; unset images
    // are skipped.
    for (engine::Image* lid : {BoxCoverRenderer.Get(), BoxCoverOnCat.Get()})
        if (lid) lid->sprite = cover;
    for (engine::Image* box : {BoxBodyRenderer.Get(), BoxBodyOnCat.Get()})
        if (box) box->sprite = body;
}
