/*
 * Checks what happens when a trip slot's find is revealed, in the full game scene. A test fills
 * slot 0's record, Open passes it to BFDManager, and either the item gift or the memento gift
 * appears, depending on what was stolen. The find is saved and the trip counted as the box opens,
 * before it is closed, and the slot's list is emptied so that it cannot be revealed twice. Further
 * tests cover the cat's room, coin rewards, empty slots and the manager's stored highlight.
 */
#include <string>
#include <vector>

#include "core/save/OrvoSave.h"
#include "core/wallet/Inventory.h"
#include "e2e/scene/GameSceneFixture.h"
#include "engine/store/TrustedClock.h"
#include "engine/anim/Animator.h"
#include "engine/util/Random.h"
#include "pets/KittyShuffle.h"
#include "rooms/BFDManager.h"
#include "rooms/Doggo.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/reveal/BFD_Item.h"
#include "rooms/reveal/BFD_Memento.h"
#include "progression/memento/MementoManager.h"
#include "progression/memento/MementoPuzzleDrawer.h"
#include "progression/memento/MementoPuzzlePiece.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rooms/strip/CatSlot.h"
#include "rooms/strip/CatSlotsActions.h"
#include "rooms/strip/TimerManager.h"
#include "rooms/strip/UISlot.h"

namespace {

class GiftReveal : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so this one must
        // stop as well before it uses the managers.
        if (HasFatalFailure()) return;
        record = CatSlotsActions::Instance->GetSlot(0);
        reveal = BFDManager::instance->bfdItem.Get();
        ASSERT_NE(reveal, nullptr);
        // The gift must start closed, or a later check that it is open would prove nothing.
        ASSERT_FALSE(reveal->object().activeSelf());
    }
    // A slot record as a trip of the strip would have left it: pet 3 from `origin`, with `item`.
    void FillSlot(int origin, int item) {
        record->SetCatSkinID(3);
        record->SetRoomOrigin(origin);
        // Emptied first so that a slot filled again brings just the new item.
        record->ClearStealList();
        record->AddStealObject(eTheftTypes::GenericItem, item);
    }
    void Open() {
        // The reveal runs as a coroutine, so the two steps are needed before its results can be
        // read. The 0 is the slot's number.
        BFDManager::instance->CallBFDCoRoutine(record, 0);
        h.Step(2);
    }
    int Trips() { return h.store().GetInt("TravelTimes"); }

    CatSlot* record = nullptr;
    BFD_Item* reveal = nullptr;
};

TEST_F(GiftReveal, AnItemFromAnotherRoomIsKeptInItsRoomWhenTheBoxOpensAndThatRoomLoadsAfter) {
    FillSlot(1, 5);
    const int trips = Trips();
    // Locked beforehand so that the check on slot 0's lock below says something about the reveal.
    TimerManager::instance->SetTimersLocked(true);
    std::vector<int> ended;
    const engine::Connection endings = BFD_Item::BFDEnded.Connect([&](int item) { ended.push_back(item); });
    Open();
    ASSERT_TRUE(reveal->object().activeSelf());
    EXPECT_EQ(reveal->ItemStolenId, 5);
    EXPECT_FALSE(reveal->Repeated);
    EXPECT_EQ(Trips(), trips + 1);
    EXPECT_TRUE(ItemManager::IsItemUnlocked(5, 1)) << "kept as the box opens";
    // The item belongs to the room it came from, so the same item number in room 0 stays locked.
    EXPECT_FALSE(ItemManager::IsItemUnlocked(5, 0));
    EXPECT_TRUE(record->GetStealList().empty()) << "a slot is revealed once";
    EXPECT_FALSE(Find("MainCanvas/TripStrip/TripSlot0")->GetComponent<UISlot>()->locked);

    // The room is loaded while the gift is still open. Closing it afterwards raises BFDEnded with
    // item 5 but must not count the trip again.
    reveal->TriggerRoomBFDRoomLoad();
    h.StepSeconds(2);
    EXPECT_EQ(LoadedRoom::ID(), 1);
    reveal->Disable();
    EXPECT_FALSE(reveal->object().activeSelf());
    EXPECT_EQ(ended, std::vector<int>{5});
    EXPECT_EQ(Trips(), trips + 1) << "closing counts nothing more";
}

TEST_F(GiftReveal, TheCatBackFromATripStandsInTheRoomOfItsFind) {
    h.store().SetInt("Room_1", 1);
    FillSlot(1, 5);
    Open();
    EXPECT_EQ(KittyShuffle::GetRoomForCat(3), 1) << "a new item takes the cat home with it";
    reveal->Disable();
    h.Step();

    // Owning item 7 beforehand is what makes the second reveal a repeat. The same cat then moves
    // from room 1 to room 0.
    ItemManager::UnlockItem(7, 1);
    FillSlot(1, 7);
    Open();
    ASSERT_TRUE(reveal->Repeated);
    EXPECT_EQ(KittyShuffle::GetRoomForCat(3), 0) << "a repeated find leaves the cat in the room shown";
    // One taken place means that the cat gave up its former spot when it moved.
    EXPECT_EQ(KittyShuffle::takenNodes().size(), 1u);
}

TEST_F(GiftReveal, ARepeatedItemFliesTwoBunchesOfCoins) {
    ItemManager::UnlockItem(7, 0);
    FillSlot(0, 7);
    reveal->anim->SetEnabled(false);  // its half-way event would pay once more
    Open();
    ASSERT_TRUE(reveal->Repeated);
    int payments = 0;
    const engine::Connection paid = Inventory::CoinCountChanged.Connect([&](int) { ++payments; });
    // The draws are used in this order. Each icon or coin that arrives raises the event once,
    // which gives 3 + 25 = 28, and the 8 s below leave time for them to land.
    engine::Random::Script({3, 25});  // three icons of the first bunch, 25 coins of the second
    reveal->GiveGoldReward();
    h.StepSeconds(8);
    EXPECT_EQ(payments, 3 + 25);
}

TEST_F(GiftReveal, ASlotWithNothingInItOpensNoRevealAndShowsNoBox) {
    // A pet is set but nothing was stolen, so the empty list alone must keep the gift shut.
    record->SetCatSkinID(3);
    record->ClearStealList();
    Open();
    EXPECT_FALSE(reveal->object().activeSelf());
    EXPECT_TRUE(h.log().Contains("BFDManager: trip slot 0 brings nothing; no reveal opens"));

    UISlot* slot = Find("MainCanvas/TripStrip/TripSlot0")->GetComponent<UISlot>();
    slot->object().SetActive(true);
    // A date 5 s in the past makes the slot count as back, so the missing box is due to its empty
    // list.
    record->SetDate(engine::TrustedTime().Now().AddSeconds(-5));
    slot->UpdateSlotUI();
    h.Step();
    EXPECT_TRUE(h.log().Contains("UISlot 0 is back with nothing; no box is shown"));
}

TEST_F(GiftReveal, ASlotBackWithAnItemShowsItAboveThePetOnceATripWasCounted) {
    Doggo* pet = Doggo::instance.Get();
    ASSERT_NE(pet, nullptr);
    // The renderer's parent is the object switched on and off, so its own active state is what the
    // cases check.
    engine::SceneObject* display = pet->itemRenderer->object().parent();
    struct Case {
        const char* what;
        int trips;
        bool withItem;
        bool shown;
    };
    for (const Case& c : {Case{"before any trip", 0, true, false}, Case{"with nothing in the slot", 3, false, false},
                          Case{"with an item", 3, true, true}}) {
        // Clears what an earlier case may have left showing above the pet.
        pet->HideItem();
        h.store().SetInt("TravelTimes", c.trips);
        record->ClearStealList();
        if (c.withItem) FillSlot(0, 9);
        // Raised directly, so no trip has to run out. With 0 trips counted nothing shows, even
        // though item 9 is in the slot.
        UISlot::onCatBack();
        EXPECT_EQ(display->activeSelf(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_EQ(pet->itemRenderer->sprite, ItemManager::GetMouthSprite(9, 0)) << c.what;
        }
    }
}

class MementoGift : public GiftReveal {
protected:
    void SetUp() override {
        // Builds on the item gift's setup, so `record` and Open can be used here too.
        GiftReveal::SetUp();
        if (HasFatalFailure()) return;
        memento = BFDManager::instance->bfdMemento.Get();
        ASSERT_NE(memento, nullptr);
        // The field is typed as something more general, and the covers are reached through
        // MementoPuzzleDrawer. A puzzle of another type gives null and stops the setup.
        drawer = dynamic_cast<MementoPuzzleDrawer*>(memento->puzzle.Get());
        ASSERT_NE(drawer, nullptr);
    }
    void OpenPiece(int piece) {
        record->SetCatSkinID(3);
        record->SetRoomOrigin(0);
        record->ClearStealList();
        // The piece belongs to the memento of the slot's pet, 3, and pieces count from 0.
        record->AddStealObject(eTheftTypes::Memento, piece);
        Open();
    }
    // An active cover means that the piece beneath is still hidden.
    bool CoverShown(int piece) { return drawer->Pieces[static_cast<std::size_t>(piece)]->object().activeSelf(); }

    BFD_Memento* memento = nullptr;
    MementoPuzzleDrawer* drawer = nullptr;
};

TEST_F(MementoGift, APieceIsKeptAsItOpensOverThePetsPictureWithTheCoversOfThePiecesItLacks) {
    for (int owned : {0, 3}) MementoManager::UnlockMemento(3, owned);
    const int trips = Trips();
    OpenPiece(5);
    ASSERT_TRUE(memento->object().activeSelf());
    EXPECT_FALSE(reveal->object().activeSelf()) << "the item gift stays shut";
    EXPECT_TRUE(MementoManager::IsMementoUnlocked(3, 5));
    EXPECT_EQ(Trips(), trips + 1);
    EXPECT_TRUE(record->GetStealList().empty()) << "a slot is revealed once";
    ASSERT_TRUE(drawer->SpawnedMemento);
    EXPECT_EQ(drawer->SpawnedMemento->name(), "Memento_003");
    // Pieces 0 and 3 were owned before, so they are uncovered. Piece 5 is already saved but keeps
    // its cover until CallUnlockPiece fades it.
    for (int piece = 0; piece < MementoManager::MementoLimit; ++piece)
        EXPECT_EQ(CoverShown(piece), piece != 0 && piece != 3) << "piece " << piece;
    EXPECT_EQ(memento->puzzleImage->sprite, drawer->Pieces[5]->mRenderer()->sprite);
    EXPECT_EQ(memento->MementoRandomWordLabel->text(), LanguageWizard::GetRandomMementoMessage());
    EXPECT_EQ(KittyShuffle::GetRoomForCat(3), 0) << "the cat stands in the room shown";

    memento->CallUnlockPiece();
    h.StepSeconds(3);
    EXPECT_EQ(drawer->Pieces[5]->mRenderer()->color.a, 0) << "the earned cover fades away";
    memento->Disable();
    h.Step();
    EXPECT_FALSE(memento->object().activeSelf());
    EXPECT_FALSE(drawer->SpawnedMemento) << "the picture goes as the gift closes";
}

TEST_F(MementoGift, TheFifteenthPieceFinishesTheMemento) {
    // Unlocks pieces 0 to 13, one short of the whole. Piece 14 then completes it and brings the
    // final message in place of the usual one.
    for (int owned = 0; owned < MementoManager::MementoLimit - 1; ++owned) MementoManager::UnlockMemento(3, owned);
    EXPECT_FALSE(MementoManager::IsMementoFinished(3));
    OpenPiece(14);
    EXPECT_TRUE(MementoManager::IsMementoFinished(3));
    EXPECT_EQ(memento->MementoRandomWordLabel->text(), LanguageWizard::GetRandomFinalMementoMessage());
}

TEST_F(MementoGift, ThePiecesRewardMayBeNoCoinsAtAll) {
    int payments = 0;
    const engine::Connection paid = Inventory::CoinCountChanged.Connect([&](int) { ++payments; });
    // A draw of 0 gives a reward of 0, and then the coin event must not be raised even once.
    engine::Random::Script({0});
    memento->GiveGoldReward();
    h.StepSeconds(4);
    EXPECT_EQ(memento->RewardToGive, 0);
    EXPECT_EQ(payments, 0);
}

}  // namespace

namespace {

TEST(RevealManager, AHandEditedNewPetHighlightOfTheWrongTypeReadsAsNone) {
    struct Case {
        const char* what;
        bool store;
        std::string text;
        int stored, expected;
    };
    // An absent key reads as -1 and the number 6 is kept. The text "six" is replaced by -1 and
    // logged.
    for (const Case& c : {Case{"absent", false, "", 0, -1}, Case{"a pet", true, "", 6, 6}, Case{"text", true, "six", 0, -1}}) {
        // A new harness for each case gives it an empty store. The key must be written before the
        // prefab is created, because the manager is given no later call that would make it read
        // the value.
        test::Harness game;
        if (c.store && c.text.empty()) game.store().SetInt(BFDManager::CatalogKey, c.stored);
        if (c.store && !c.text.empty()) game.store().SetString(BFDManager::CatalogKey, c.text);
        ASSERT_NE(game.Instantiate("Prefabs/Reveal/BFDManager"), nullptr);
        EXPECT_EQ(game.store().GetInt(BFDManager::CatalogKey), c.expected) << c.what;
        EXPECT_EQ(game.log().ContainsPart("is not a pet id"), !c.text.empty()) << c.what;
    }
}

}  // namespace
