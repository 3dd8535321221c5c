/*
 * Checks the price and purchase rules of CatPurchaser in a bare harness with room 1 loaded and no
 * purchase window. Ownership is written straight to the store and gems go through Inventory; the
 * static calls under test then work from both. A purchase has two halves that the caller runs in
 * order: TryPurchaseCat takes the gems, and PurchaseCat gives a cat and returns its id, or -1 when
 * the line is used up.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/wallet/Inventory.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "pets/CatPurchaser.h"
#include "rooms/CatManager.h"
#include "rooms/RoomController.h"
#include "rooms/RoomRegistration.h"
#include "support/Harness.h"

namespace {

class PetBoxPurchase : public ::testing::Test {
protected:
    // The room's component types are registered before LoadRoom, which builds a room out of them.
    PetBoxPurchase() {
        RegisterRoomComponents();
        game.Create("Main Camera")->AddComponent<engine::Camera>();
        OwnRoomPets(1);
        RoomController::LoadRoom(1);
        game.Step();
    }
    // Pets 0 to count - 1 of room 1 owned.
    void OwnRoomPets(int count) {
        // The first number in the key is the pet and the last one the room: Room_2DOGID_1 is pet 2
        // of room 1.
        for (int pet = 0; pet < count; ++pet) game.store().SetInt("Room_" + std::to_string(pet) + "DOGID_1", 1);
    }
    // Sets the balance rather than adding to it: with 14 gems held, asking for 20 adds 6.
    static void GiveGems(int gems) { Inventory::AddGem(gems - Inventory::GetGemCount()); }

    test::Harness game;
};

TEST_F(PetBoxPurchase, ThePriceFollowsTheRoomsOwnedPets) {
    // Indexed by the owned count less one. The price starts at 15, drops to 5 for two owned pets,
    // climbs back to 15 at five and stays there at six.
    const int prices[] = {15, 5, 7, 10, 15, 15};
    for (int owned = 1; owned <= 6; ++owned) {
        OwnRoomPets(owned);
        ASSERT_EQ(CatManager::UnlockedCats().size(), static_cast<std::size_t>(owned));
        EXPECT_EQ(CatPurchaser::Price(), prices[owned - 1]) << owned << " owned";
    }
}

TEST_F(PetBoxPurchase, TooFewGemsBuyNothingEnoughBuyOneCatOfTheLine) {
    GiveGems(14);
    EXPECT_FALSE(CatPurchaser::CanPurchaseCat());
    EXPECT_FALSE(CatPurchaser::TryPurchaseCat());
    EXPECT_EQ(Inventory::GetGemCount(), 14);

    GiveGems(20);
    ASSERT_TRUE(CatPurchaser::TryPurchaseCat());
    EXPECT_EQ(Inventory::GetGemCount(), 5);
    const int cat = CatPurchaser::PurchaseCat();
    // Any cat of the line may come, so the test checks the range and then looks up that cat's own
    // key.
    ASSERT_GE(cat, 1);
    ASSERT_LE(cat, 14);
    EXPECT_EQ(game.store().GetInt("Cat_" + std::to_string(cat)), 1);
    EXPECT_EQ(CatPurchaser::Price(), 15) << "a cat of the line leaves the room's count and price alone";
}

TEST_F(PetBoxPurchase, WithTheWholeLineOwnedNoGemsAreTakenAndNoCatIsGiven) {
    for (int cat = 1; cat <= 14; ++cat) game.store().SetInt("Cat_" + std::to_string(cat), 1);
    GiveGems(20);
    EXPECT_FALSE(CatPurchaser::AnyCatLeft());
    EXPECT_FALSE(CatPurchaser::TryPurchaseCat());
    EXPECT_EQ(Inventory::GetGemCount(), 20);
    EXPECT_EQ(CatPurchaser::PurchaseCat(), -1);
}

}  // namespace
