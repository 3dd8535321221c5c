// The free gift box of room 1: who sees it, and the one pet it gives.
#include <string>

#include "engine/store/PrefStore.h"
#include "pets/NewCatBox.h"
#include "pets/box/PetBoxFixture.h"
#include "rooms/CatManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"

namespace {

class NewCatBoxTest : public PetBoxTest {
protected:
    // Looks the gift up in the loaded room on each call, since a load replaces the room and its
    // items. The cast gives null when the item is of another kind.
    NewCatBox* Gift() {
        const engine::Ref<SpecialRoomItem> item = LoadedRoom::Get()->GetSpecialItem(0);
        return dynamic_cast<NewCatBox*>(item.Get());
    }
    bool GiftShown() { return Gift() && Gift()->object().activeSelf(); }
};

TEST_F(NewCatBoxTest, RoomOnesGiftIsHiddenAtCreationOnceTakenOrWithAnyCatOfTheLine) {
    struct Case {
        const char* key;
        bool shown;
    };
    // The line runs from cat 1 to cat 14, so Cat_0 does not hide the gift, and neither does
    // CatBox_1, as this box has id 0.
    for (const Case& c : {Case{"", true}, Case{"CatBox_0", false}, Case{"Cat_1", false}, Case{"Cat_9", false},
                          Case{"Cat_14", false}, Case{"Cat_0", true}, Case{"CatBox_1", true}}) {
        SCOPED_TRACE(c.key);
        if (*c.key) h.store().SetInt(c.key, 1);
        Load(1);
        ASSERT_NE(Gift(), nullptr);
        EXPECT_EQ(Gift()->UniqueCatBoxID, 0);
        EXPECT_EQ(GiftShown(), c.shown);
        // Clears the case's key so that the next load starts without it.
        if (*c.key) h.store().DeleteKey(c.key);
    }
}

TEST_F(NewCatBoxTest, TheGiftGivesExactlyOnePetForNoGems) {
    SetGems(20);
    ASSERT_TRUE(GiftShown());
    ASSERT_TRUE(h.Tap("NewCatBox"));
    h.Step();
    ASSERT_TRUE(Reveal().activeSelf());
    EXPECT_TRUE(BFD_NewCat::isFree);
    // Taking the gift clears the free flag and marks the box as taken, so the second purchase
    // below costs 15 of the 20 gems.
    Purchase().CallCatPurchase();
    EXPECT_EQ(Inventory::GetGemCount(), 20);
    EXPECT_EQ(CatsOwned(), 1);
    EXPECT_EQ(h.store().GetInt("CatBox_0"), 1);
    EXPECT_FALSE(GiftShown());
    EXPECT_FALSE(BFD_NewCat::isFree);

    Purchase().CallCatPurchase();
    EXPECT_EQ(Inventory::GetGemCount(), 5) << "the next pet is paid";
    EXPECT_EQ(CatsOwned(), 2);
}

TEST_F(NewCatBoxTest, ATapWhileAGiftIsPendingIsIgnored) {
    // Stands for a gift already on its way from elsewhere. The refused tap must not tie this box
    // to the next unlocked pet, so cat 3 leaves CatBox_0 unset. The gift also stays in view, as
    // owning a cat of the line hides it when the room is created.
    BFD_NewCat::isFree = true;
    Gift()->OnTap();
    EXPECT_FALSE(Reveal().activeSelf());
    CatManager::UnlockCat(3);
    EXPECT_FALSE(h.store().HasKey("CatBox_0"));
    EXPECT_TRUE(GiftShown());
}

}  // namespace
