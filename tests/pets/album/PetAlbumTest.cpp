// The pet album over the game scene: owned pets first with their faces, the others as the icon of
// a pet still to find, the count, the page dots and the marker of the pet bought last.
#include <string>
#include <vector>

#include "e2e/scene/GameSceneFixture.h"
#include "engine/ui/Label.h"
#include "pets/CatInfoWindow.h"
#include "pets/CatLogSlot.h"
#include "rooms/ItemManager.h"
#include "rooms/purchase/BFD_NewDog.h"

namespace {

// The helpers work through the real button and the escape key, so each opening draws the album as
// it does for a player. Store values meant for a draw must be set before Open.
class PetAlbum : public GameSceneTest {
protected:
    void Own(const std::vector<int>& pets) {
        // Pets are unlocked for room 0. The first pet is owned without this, so owning 3 and 7
        // makes three.
        for (int pet : pets) ItemManager::UnlockDog(pet, 0);
    }
    void Open() {
        ASSERT_TRUE(h.Tap("AlbumButton"));
        h.StepSeconds(0.3);
        ASSERT_TRUE(Find("MainCanvas/CatLog")->activeSelf());
    }
    void Close() {
        ASSERT_TRUE(h.Key("escape"));
        h.StepSeconds(0.3);
    }
    // Slots are numbered through both pages from 0 to 17: slot 12 is under PageB and is named
    // AlbumSlot12.
    CatLogSlot* Slot(int n) {
        const std::string page = n < 9 ? "PageA" : "PageB";
        return Find("MainCanvas/CatLog/Grid/Content/" + page + "/Slots/AlbumSlot" + std::to_string(n))->GetComponent<CatLogSlot>();
    }
    // The name of the one picture the slot shows, or what is wrong with it.
    std::string Picture(int n) {
        // The slot's pictures are the children of its pivot. A redraw that left the old one behind
        // gives "2 pictures", which the failure message then shows in place of a name.
        const auto& pictures = Slot(n)->pivot->children();
        std::vector<std::string> live;
        for (const auto& picture : pictures) live.push_back(picture->name());
        return live.size() == 1 ? live.front() : std::to_string(live.size()) + " pictures";
    }
    std::string Count() { return Find("MainCanvas/CatLog/Count")->GetComponent<engine::Label>()->text(); }
    // This asks for the whole chain of parents, so an object inside a hidden grid counts as not
    // shown even if it is active itself.
    bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
};

TEST_F(PetAlbum, WithOnlyTheFirstPetOneFaceFourteenIconsAndThreeHiddenSlots) {
    Open();
    EXPECT_EQ(Count(), "1/15");
    EXPECT_FALSE(Slot(0)->isLocked);
    EXPECT_EQ(Slot(0)->catId, 0);
    EXPECT_EQ(Picture(0), "Face");
    // Fifteen pets with one owned leave slots 1 to 14 locked. They stay active, because a pet
    // still to find has a visible place.
    for (int n = 1; n < 15; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Slot(n)->object().activeSelf());
        EXPECT_TRUE(Slot(n)->isLocked);
        EXPECT_EQ(Picture(n), "UnknownCat");
    }
    // Two pages of nine give 18 slots, three more than there are pets.
    for (int n = 15; n < 18; ++n) EXPECT_FALSE(Slot(n)->object().activeSelf()) << n;
    EXPECT_TRUE(Shown("MainCanvas/CatLog/Dots/Dot1"));
    EXPECT_TRUE(Shown("MainCanvas/CatLog/Dots/Dot2"));
    // The token sits on the dot of the page in view, here the first.
    EXPECT_TRUE(Shown("MainCanvas/CatLog/Dots/Dot1/Token"));
    EXPECT_FALSE(h.log().Contains("OnPageChanged")) << "the album's opening zoom leaves the first page shown";
    EXPECT_FALSE(Shown("MainCanvas/CatLog/AllPetsBadge"));
}

TEST_F(PetAlbum, OwnedPetsComeFirstAndARedrawLeavesOnePictureASlot) {
    Own({3, 7});
    Open();
    // Closing and opening again draws the slots a second time, which is where doubled pictures
    // would appear.
    Close();
    Open();
    EXPECT_EQ(Count(), "3/15");
    // Pet 0 comes first although it is not in the list above, and the owned pets follow in order
    // of their number.
    const int owned[] = {0, 3, 7};
    for (int n = 0; n < 3; ++n) {
        EXPECT_FALSE(Slot(n)->isLocked) << n;
        EXPECT_EQ(Slot(n)->catId, owned[n]);
        EXPECT_EQ(Picture(n), "Face") << n;
    }
    EXPECT_TRUE(Slot(3)->isLocked);
    EXPECT_EQ(Picture(3), "UnknownCat");
}

TEST_F(PetAlbum, ThePetBoughtLastIsMarkedOnceAndAnUnownedPetIsNeverMarked) {
    Own({3, 7});
    // Pet 5 is not among the owned ones, so there is no face to put the marker under.
    h.store().SetInt(BFD_NewDog::CatalogKey, 5);
    Open();
    EXPECT_FALSE(Shown("MainCanvas/CatLog/NewPetMarker"));
    EXPECT_EQ(h.store().GetInt(BFD_NewDog::CatalogKey), 5) << "a pet not owned keeps its mark for later";
    // The album looks for the mark as it opens, so it has to be closed before the new value can
    // take effect.
    Close();

    h.store().SetInt(BFD_NewDog::CatalogKey, 7);
    Open();
    ASSERT_TRUE(Shown("MainCanvas/CatLog/NewPetMarker"));
    EXPECT_EQ(h.store().GetInt(BFD_NewDog::CatalogKey), -1);
    const engine::Vec2 marker = Find("MainCanvas/CatLog/NewPetMarker")->transform().position();
    // With pets 0, 3 and 7 owned, pet 7 is in slot 2.
    const engine::Vec2 slot = Slot(2)->object().transform().position();
    EXPECT_FLOAT_EQ(marker.x, slot.x);
    EXPECT_LT(marker.y, slot.y) << "under the new pet's face";
}

TEST_F(PetAlbum, AnOwnedPetsSlotOpensItsProfileOverTheHiddenGridALockedOneNothing) {
    Own({3});
    Open();
    engine::SceneObject* profile = Find("MainCanvas/CatInfo");
    // The tap itself must land, so the locked slot does receive it and simply opens nothing. With
    // pets 0 and 3 owned, slot 2 is the first locked one.
    ASSERT_TRUE(h.Tap("AlbumSlot2"));
    h.StepSeconds(0.3);
    EXPECT_FALSE(profile->activeSelf()) << "a pet still to find has no profile";
    EXPECT_TRUE(Shown("MainCanvas/CatLog/Grid"));

    ASSERT_TRUE(h.Tap("AlbumSlot1"));
    h.StepSeconds(0.3);
    ASSERT_TRUE(profile->activeSelf());
    // The profile gets the pet's number, 3, and not the number of the slot, 1.
    EXPECT_EQ(profile->GetComponent<CatInfoWindow>()->ID, 3);
    EXPECT_FALSE(Shown("MainCanvas/CatLog/Grid"));
    EXPECT_TRUE(Find("MainCanvas/CatLog")->activeSelf()) << "the album stays under the profile";

    // The profile is switched off directly and not by a button. The grid has to return on the next
    // step however the profile was closed.
    profile->SetActive(false);
    h.Step();
    EXPECT_TRUE(Shown("MainCanvas/CatLog/Grid"));
}

}  // namespace
