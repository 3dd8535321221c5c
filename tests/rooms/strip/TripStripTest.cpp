/*
 * Checks a trip strip slot, its two bells and the timed records behind it inside a loaded game
 * scene. Setup fetches the record list and the first slot, and requires that slot to be linked to
 * record 0, so a change made through one can be read through the other. Tests put trip counts,
 * flags or dates in place, script the random draws where a roll matters, then drive the slot, a
 * bell or a record and read back coins, trips and dates. Where rewarded videos are needed, a
 * source is registered that pays inside the show call.
 */
#include <string>
#include <vector>

#include "core/ads/RewardedVideos.h"
#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "core/wallet/Inventory.h"
#include "e2e/scene/GameSceneFixture.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Random.h"
#include "rooms/LoadedRoom.h"
#include "rooms/strip/BellUI.h"
#include "rooms/strip/CatSlot.h"
#include "rooms/strip/CatSlotsActions.h"
#include "rooms/strip/UISlot.h"

namespace {

using Fixed = OrvoSaveNames::FixedIntKeys;
using Mixed = OrvoSaveNames::MixedKeys;

class TripStrip : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // A failed ASSERT in the base setup leaves only that function, so without this check the
        // lookups below would run on a scene that may not have loaded.
        if (HasFatalFailure()) return;
        records = CatSlotsActions::Instance.Get();
        ASSERT_NE(records, nullptr);
        slot = Find("MainCanvas/TripStrip/TripSlot0")->GetComponent<UISlot>();
        ASSERT_NE(slot, nullptr);
        ASSERT_EQ(slot->LinkedCatSlot, records->GetSlot(0));
    }
    // Videos that are always there and pay at once.
    void VideosPayAtOnce() {
        RewardedVideos::Register({.showRewardedVideo = [this](e_TypeOfReward type, RewardedVideos::Callback paid) {
                                      // Noted before the payout, so the list keeps the order of
                                      // the requests even if paying triggers another one.
                                      videos.push_back(type);
                                      paid();
                                  },
                                  .isAdReady = [] { return true; }});
    }
    engine::DateTime Now() { return engine::TrustedTime().Now(); }
    bool AdBellShown() { return slot->ADBellUI->activeSelf(); }
    int Trips() { return h.store().GetInt("TravelTimes"); }
    void SendPet() {
        ASSERT_TRUE(CatTravelController::Travel(0));
        ASSERT_TRUE(PetSent());
    }

    CatSlotsActions* records = nullptr;
    UISlot* slot = nullptr;
    std::vector<e_TypeOfReward> videos;
};

TEST_F(TripStrip, EveryRecordStaysIdleAndReadsItsDefaults) {
    for (int id = 0; id < CatSlotsActions::NumberOfSlots; ++id) {
        const CatSlot& record = *records->GetSlot(id);
        EXPECT_EQ(record.SlotKey, "CatTimer_" + std::to_string(id));
        EXPECT_TRUE(record.GetDate().IsMinValue());
        EXPECT_EQ(record.GetCatSkinID(), 0);
        EXPECT_EQ(record.GetRoomOrigin(), 0);
        EXPECT_TRUE(record.GetStealList().empty());
        EXPECT_EQ(record.GetTimeLeft(), "0");
    }
    // Three free slots and a null for id 3 together fix the valid ids at 0 to 2.
    EXPECT_EQ(records->GetTotalFreeSlots(), 3);
    for (int pet = 0; pet < 15; ++pet) EXPECT_FALSE(records->IsCatOutside(pet)) << pet;
    EXPECT_EQ(records->GetSlot(3), nullptr);
}

TEST_F(TripStrip, ARecordCountsItsTimeLeftAndAClearStoresTheSpanBackToTheMinimumDate) {
    CatSlot& record = *records->GetSlot(1);
    int sent = 0;
    const engine::Connection counting = record.CatSendToSteal.Connect([&] { ++sent; });
    // The time left is shown in whole seconds with a thousands comma, so 1234.6 rounds up to
    // "1,235".
    record.SetDate(Now().AddSeconds(1234.6));
    EXPECT_EQ(record.GetTimeLeft(), "1,235");
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(records->GetTotalFreeSlots(), 2);
    record.ClearSlot();
    EXPECT_EQ(sent, 1) << "a cleared slot announces nothing";
    // Clearing puts the date back to the minimum, so the span turns hugely negative: 6.0e10
    // seconds is about 1,900 years. The shown time still stops at "0" and does not go below it.
    EXPECT_LT(record.GetTotalSpanSeconds(), -6.0e10f);
    EXPECT_EQ(record.GetTimeLeft(), "0");
}

TEST_F(TripStrip, AHandEditedRecordReadsItsDefaultsWithWarnings) {
    CatSlot& record = *records->GetSlot(2);
    h.store().SetString(record.SlotKey, "the day after tomorrow");
    // The text above went straight into the store, past DateEvents, so the dates are loaded again
    // before the record is asked.
    DateEvents::LoadDateData();
    EXPECT_FALSE(record.OnTheft()) << "an impossible date is no trip";
    OrvoSave::SetFixedInt(Fixed::CatSlotSkinID_, 2, 20);
    OrvoSave::SetFixedInt(Fixed::CatSlotRoomOrigin_, 2, 9);
    EXPECT_EQ(record.GetCatSkinID(), 0);
    EXPECT_EQ(record.GetRoomOrigin(), 0);
    OrvoSave::SetFixedInt(Fixed::CatSlotListCount_, 2, -3);
    EXPECT_TRUE(record.GetStealList().empty());
    struct Entry {
        int kind, value;
    };
    // Kinds 0, 1 and 2 come back as item, memento and gold. Kind 42 is unknown, item 999 and
    // memento piece 15 are out of range, so only the first, fifth and sixth entries survive, in
    // their stored order.
    const std::vector<Entry> stored{{0, 3}, {42, 1}, {0, 999}, {1, 15}, {1, 14}, {2, 0}};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        OrvoSave::SetPairedIntValue(Mixed::CatSlotItemList, 2, static_cast<int>(i), stored[i].kind);
        OrvoSave::SetPairedIntValue(Mixed::CatSlotItemValue, 2, static_cast<int>(i), stored[i].value);
    }
    OrvoSave::SetFixedInt(Fixed::CatSlotListCount_, 2, 9);  // three more than it holds
    const std::vector<CatSlot::StealEntry> list = record.GetStealList();
    EXPECT_EQ(list, (std::vector<CatSlot::StealEntry>{
                        {eTheftTypes::GenericItem, 3}, {eTheftTypes::Memento, 14}, {eTheftTypes::Gold, 0}}));
    for (const char* warned : {"pet 20 is no pet", "room 9 is no room", "a steal list of -3 entries",
                               "is of no known kind (42)", "names item 999", "names memento piece 15",
                               "counts 9 entries but holds 6"})
        EXPECT_TRUE(h.log().ContainsPart(warned)) << warned;
}

TEST_F(TripStrip, AfterTheTutorialARollOf51OffersTheAdBellOnceAnHourAndARollOf50ThePaidBell) {
    VideosPayAtOnce();
    h.store().SetInt("TravelTimes", 8);
    // The first scripted number is the bell roll. With 8 trips stored the paid bell may show too,
    // so the roll alone decides here: 50 still means the paid bell and leaves the ad date unset.
    engine::Random::Script({50, 0});
    slot->CatSendToSteal();
    EXPECT_FALSE(AdBellShown());
    EXPECT_TRUE(DateEvents::GetDate(UISlot::LastAdBellKey).IsMinValue());

    engine::Random::Script({51, 0});
    slot->CatSendToSteal();
    EXPECT_TRUE(AdBellShown());
    // The stored date is the end of the waiting hour, not the moment the ad bell was shown.
    EXPECT_EQ(DateEvents::GetDate(UISlot::LastAdBellKey), Now().AddSeconds(3600));

    // 99 would win the ad bell by itself; the date stored by the previous trip start is what
    // refuses it.
    engine::Random::Script({99, 0});
    slot->CatSendToSteal();
    EXPECT_FALSE(AdBellShown()) << "a second trip within the hour gets the paid bell";
}

TEST_F(TripStrip, BeforeTheEndOfTheTutorialATripStartTouchesNeitherBell) {
    VideosPayAtOnce();
    h.store().SetInt("Tutorial_Finished_Lobby", 0);
    h.store().SetInt("TravelTimes", 8);
    // Eight trips, a roll of 99 and no earlier ad bell would bring up a bell once the tutorial is
    // over, so the tutorial flag is the only thing holding both back.
    engine::Random::Script({99, 0});
    slot->CatSendToSteal();
    EXPECT_FALSE(AdBellShown());
    EXPECT_FALSE(slot->BellObject->object().activeSelf());
    EXPECT_TRUE(DateEvents::GetDate(UISlot::LastAdBellKey).IsMinValue());
}

TEST_F(TripStrip, ThePaidBellShowsFromTheEighthTrip) {
    BellUI* bell = slot->BellObject.Get();
    for (const auto& [trips, shown] : {std::pair{7, false}, std::pair{8, true}}) {
        h.store().SetInt("TravelTimes", trips);
        bell->EnableBell(true);
        EXPECT_EQ(bell->object().activeSelf(), shown) << trips;
    }
}

TEST_F(TripStrip, TheAdBellsRewardEndsTheRoomPetsTripAndCollectsItOnce) {
    VideosPayAtOnce();
    SendPet();
    // Read after the pet has left, so the rise by one below can come only from collecting.
    const int trips = Trips();
    slot->ADBellUI->SetActive(true);
    slot->object().SetActive(true);
    ASSERT_TRUE(h.Tap("AdBell0"));
    h.Step();
    EXPECT_EQ(videos, std::vector<e_TypeOfReward>{e_TypeOfReward::getCatBack});
    EXPECT_EQ(Trips(), trips + 1);
    EXPECT_FALSE(PetSent());
    EXPECT_TRUE(slot->locked) << "the strip waits for a gift reveal";
    // A second reward call after the trip is collected must not count it again, even once six more
    // seconds have run.
    slot->BellCalledByAd();
    h.StepSeconds(6);
    EXPECT_EQ(Trips(), trips + 1) << "collected once";
}

TEST_F(TripStrip, WithThePetAtHomeTheAdBellCollectsNothing) {
    const int trips = Trips();
    slot->BellCalledByAd();
    h.StepSeconds(3);
    EXPECT_EQ(Trips(), trips);
}

TEST_F(TripStrip, TheSlotsBellChargesOnlyForATripAndOnlyWhenTheCoinsAreTaken) {
    CatSlot& record = *slot->LinkedCatSlot;
    // Adding the difference brings the balance to exactly 5000, whatever the scene started with.
    Inventory::AddCoins(5000 - Inventory::GetCoinCount());
    slot->TriggerBell();
    EXPECT_EQ(Inventory::GetCoinCount(), 5000) << "an idle slot costs nothing";
    record.SetDate(Now().AddSeconds(3600));
    // Spending the whole balance leaves nothing for the bell, so the next ring has to fail at the
    // payment.
    ASSERT_TRUE(Inventory::PurchaseWithCoins(Inventory::GetCoinCount()));
    slot->TriggerBell();
    EXPECT_TRUE(record.OnTheft()) << "without the coins the slot keeps its trip";
    Inventory::AddCoins(5000);
    slot->TriggerBell();
    EXPECT_FALSE(record.OnTheft());
    // The clock is not stepped after the date was set, so the price is still that of the full 3600
    // seconds.
    EXPECT_EQ(Inventory::GetCoinCount(), 5000 - Inventory::GetBellPrice(3600));
}

}  // namespace
