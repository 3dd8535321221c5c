// The wardrobe's pet picker and the profile's find button over the game scene.
#include <string>
#include <vector>

#include "core/localisation/ExtensionMethods.h"
#include "e2e/scene/GameSceneFixture.h"
#include "engine/ui/Label.h"
#include "pets/CatInfoWindow.h"
#include "pets/CatLogPage.h"
#include "pets/CatLogSlot.h"
#include "progression/wardrobe/BoutiqueWindow.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "rooms/camera/CameraFocus.h"
#include "shell/CanvasManager.h"

namespace {

// The tests run over the game scene with room 0 loaded. Slot and Open look below MainCanvas, while
// Tap finds its target by the object's name alone.
class PetPicker : public GameSceneTest {
protected:
    // Pets 3 and 7 owned before the room loads, so that they stand at their spots.
    void SetUp() override {
        // The pet's number comes first in the key and the room's last, so Room_3DOGID_0 is pet 3
        // in room 0.
        for (int pet : {3, 7}) h.store().SetInt("Room_" + std::to_string(pet) + "DOGID_0", 1);
        GameSceneTest::SetUp();
    }
    void Tap(const std::string& name) {
        ASSERT_TRUE(h.Tap(name)) << name;
        // Gives windows time to finish opening or closing before the next look at them.
        h.StepSeconds(0.4);
    }
    BoutiqueWindow* Wardrobe() { return Find("MainCanvas/Boutique")->GetComponent<BoutiqueWindow>(); }
    CatLogSlot* Slot(int n) {
        const std::string page = n < 9 ? "PageA" : "PageB";
        return Find("MainCanvas/PetPicker/Grid/Content/" + page + "/Slots/PickerSlot" + std::to_string(n))->GetComponent<CatLogSlot>();
    }
    // Reads the window's own switch, not that of its parents.
    bool Open(const std::string& window) { return Find("MainCanvas/" + window)->activeSelf(); }
};

TEST_F(PetPicker, AnOwnedPetsSlotDressesThatPetAndClosesThePickerALockedOneNothing) {
    h.store().SetInt(CatLogPage::NewestPetKey, 7);
    Tap("BoutiqueButton");
    // The wardrobe begins with pet 0, so a change to pet 7 below can come only from the picker.
    ASSERT_EQ(Wardrobe()->ShownPet(), 0);
    Tap("PickPet");
    ASSERT_TRUE(Open("PetPicker"));
    const int owned[] = {0, 3, 7};
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Slot(n)->catId, owned[n]) << n;
    EXPECT_TRUE(Slot(3)->isLocked);
    // The picker fills its slots with the same pets as the album but has to leave the mark alone.
    // If it cleared it, the album would have nothing left to point out.
    EXPECT_EQ(h.store().GetInt(CatLogPage::NewestPetKey), 7) << "the album still points out the pet bought last";

    // Three pets are owned, in slots 0 to 2, so slot 3 is the first locked one.
    Tap("PickerSlot3");
    EXPECT_TRUE(Open("PetPicker")) << "a pet still to find is not dressed";
    EXPECT_EQ(Wardrobe()->ShownPet(), 0);

    Tap("PickerSlot2");
    EXPECT_FALSE(Open("PetPicker"));
    EXPECT_TRUE(Open("Boutique")) << "the picker closes alone";
    EXPECT_EQ(Wardrobe()->ShownPet(), 7);
    // The name on the window has to follow the choice too, not just the pet that is shown.
    EXPECT_EQ(Wardrobe()->catName->text(), ExtensionMethods::DogName(7, 0));
}

TEST_F(PetPicker, FindClosesTheWindowsAndPansTheRoomToWhereThePetStands) {
    struct Case {
        const char* what;
        int pet;
        bool stands;
    };
    // Uses the camera's own test of whether a point is in view, with the pet's position taken at
    // depth 0.
    auto seen = [this](engine::SceneObject* pet) {
        const engine::Vec2 at = pet->transform().position();
        return CameraFocus::InfiniteCameraCanSeePoint(RoomCamera(), {at.x, at.y, 0});
    };
    // Without this the first case would prove nothing, as a camera that never moved would pass it
    // as well.
    ASSERT_FALSE(seen(LoadedRoom::Get()->DogSpot(3))) << "pet 3's spot lies out of the first view";
    // The camera stays where the case before left it, so the order matters: pet 3 has to come
    // first, while the view is still the one checked above.
    for (const Case& c : {Case{"a pet at its spot", 3, true}, Case{"the room's pet", 0, true}, Case{"a pet not owned", 5, false}}) {
        SCOPED_TRACE(c.what);
        Tap("AlbumButton");
        // Opened directly, since the album gives no way to the profile of a pet that is not owned,
        // which the last case needs.
        CanvasManager::instance->EnableCatInfo(c.pet);
        h.Step();
        const engine::Vec2 before = CameraAt();
        Tap("FindDog");
        // Covers the closing of both windows and the whole pan.
        h.StepSeconds(3.5);
        EXPECT_FALSE(Open("CatInfo"));
        EXPECT_FALSE(Open("CatLog"));
        if (!c.stands) {
            // The windows close for a pet that is not owned as well, but the camera must not move
            // at all.
            EXPECT_EQ(CameraAt(), before);
            continue;
        }
        // The room's own pet is the object Doggo and is not looked up at a spot as the others are.
        engine::SceneObject* pet = c.pet == 0 ? Find("Doggo") : LoadedRoom::Get()->DogSpot(c.pet);
        ASSERT_NE(pet, nullptr);
        EXPECT_TRUE(seen(pet));
    }
}

}  // namespace
