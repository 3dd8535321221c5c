/*
 * Dresses a pet figure from a prefab as pet 5 of room 2 and checks the tint, sprite and name its
 * parts end up with. FillData applies the pet's own look and then the outfit stored for that pet
 * and room, while DressUp reads the stored outfit of a given room again. Wear only writes to the
 * store, so FillData or DressUp has to follow before the rig is looked at. Without a valid stored
 * index the pet's own horn shows and the other wearable layers stay empty.
 */
#include <memory>
#include <string>

#include "WardrobeFixture.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "rooms/CatData.h"
#include "rooms/CatManager.h"
#include "rooms/DressUnicorn.h"
#include "rooms/LoadedRoom.h"
#include "rooms/wardrobe/BoutiqueManager.h"

namespace {

using Kind = eBoutiqueTypes;

// The one pet figure every pet is drawn with, and pet 5 of room 2 to dress it as.
class PetOutfit : public WardrobeTest {
protected:
    PetOutfit() {
        rig = game.Instantiate("Prefabs/Pets/UnicornFigure");
        figure = rig->GetComponent<DressUnicorn>();
        pet = CatManager::GetCat(5, 2);
    }
    // The path must name an existing part that carries a SpriteRenderer. A reference comes back,
    // so tests can also change the part.
    engine::SpriteRenderer& Part(const std::string& path) { return *rig->Find(path)->GetComponent<engine::SpriteRenderer>(); }
    std::string Shown(const std::string& path) {
        const auto& sprite = Part(path).sprite;
        return sprite ? sprite->name : "none";
    }
    // The member pointer picks which of the wearable's pictures is meant. The index must lie in
    // the catalogue and the picture must exist, since both results are dereferenced.
    std::string Wearable(Kind kind, int index, std::shared_ptr<engine::Sprite> (BoutiqueSObject::*picture)()) {
        return (*BoutiqueManager::GetWereable(kind, index).*picture)()->name;
    }
    void Wear(Kind kind, int index) { BoutiqueManager::SetCatWear(kind, BoutiqueManager::WearerID(5, 2), index); }

    engine::SceneObject* rig = nullptr;
    DressUnicorn* figure = nullptr;
    std::shared_ptr<CatData> pet;
};

TEST_F(PetOutfit, PartsTakeThePetsTintsAndPicturesByTheirNames) {
    ASSERT_NE(pet, nullptr);
    // Emptied first, so the paw picture expected below has to come from FillData and not from the
    // prefab.
    Part("Rig/PawFrontLeft").sprite = nullptr;
    const engine::Vec2 scale = figure->FillData(*pet, 5, 2);
    EXPECT_EQ(scale, (engine::Vec2{pet->finalScale, pet->finalScale}));
    EXPECT_EQ(rig->name(), LanguageWizard::GetDogName(5, LoadedRoom::ID())) << "the figure goes by the pet's name";
    EXPECT_EQ(figure->SkinID, 5);
    EXPECT_EQ(Part("Rig/HeadJoint/Mouth").color, pet->faceColor);
    EXPECT_EQ(Part("Rig/HeadJoint/EyeLeft").color, pet->eyesColor);
    EXPECT_EQ(Part("Rig/Body").sprite, pet->textureDict().at("body"));
    EXPECT_EQ(Part("Rig/PawFrontLeft").sprite, pet->textureDict().at("paw")) << "a \"Paw\" with no picture of its own name";
    EXPECT_EQ(Part("Rig/HeadJoint/EarRight").sprite, pet->textureDict().at("ear"));
    EXPECT_EQ(figure->originalHorn, pet->textureDict().at("horn"));
    EXPECT_EQ(Part("Rig/HeadJoint/EyeLeft/LookLeft").color, pet->eyesColor) << "the outer eye layer too";
}

TEST_F(PetOutfit, NothingStoredShowsTheOwnHornAndEmptyWearableLayers) {
    figure->FillData(*pet, 5, 2);
    EXPECT_EQ(Part("Rig/HeadJoint/Horn").sprite, pet->textureDict().at("horn"));
    for (const char* layer : {"Rig/HeadJoint/EyeLeft/LensLeft", "Rig/HeadJoint/EyeRight/LookRight", "Rig/WingsLeft",
                              "Rig/ShirtWear", "Rig/PawFrontRight/SleeveRight"}) {
        EXPECT_EQ(Shown(layer), "none") << layer;
    }
}

TEST_F(PetOutfit, TheStoredOutfitOfThePetInThatRoomIsPutOn) {
    Wear(Kind::Horn, 0);
    Wear(Kind::Eyes, 1);
    Wear(Kind::Wings, 1);
    Wear(Kind::Shirt, 0);
    BoutiqueManager::SetCatWear(Kind::Horn, 5, 2);  // the same pet in room 0
    figure->FillData(*pet, 5, 2);
    EXPECT_EQ(Shown("Rig/HeadJoint/Horn"), Wearable(Kind::Horn, 0, &BoutiqueSObject::GetFrontSprite));
    EXPECT_EQ(Shown("Rig/HeadJoint/EyeLeft/LensLeft"), Wearable(Kind::Eyes, 1, &BoutiqueSObject::GetEyeInsideSprite));
    EXPECT_EQ(Shown("Rig/HeadJoint/EyeRight/LookRight"), Wearable(Kind::Eyes, 1, &BoutiqueSObject::GetEyeOutsideSprite));
    EXPECT_EQ(Part("Rig/HeadJoint/EyeRight/LookRight").color, pet->eyesColor) << "the look keeps the pet's eye colour";
    EXPECT_EQ(Shown("Rig/WingsRight"), Wearable(Kind::Wings, 1, &BoutiqueSObject::GetFrontSprite));
    EXPECT_EQ(Shown("Rig/ShirtWear"), Wearable(Kind::Shirt, 0, &BoutiqueSObject::GetSideSprite));
    EXPECT_EQ(Shown("Rig/PawFrontLeft/SleeveLeft"), Wearable(Kind::Shirt, 0, &BoutiqueSObject::GetPawsSprite));

    // DressUp takes only the room and keeps the pet given to FillData. Room 0 turns the wearer
    // from 2005 into 5, whose one stored entry is horn 2, so the shirt comes off again.
    figure->DressUp(0);  // pet 5 of room 0 wears horn 2 and nothing else
    EXPECT_EQ(Shown("Rig/HeadJoint/Horn"), Wearable(Kind::Horn, 2, &BoutiqueSObject::GetFrontSprite));
    EXPECT_EQ(Shown("Rig/ShirtWear"), "none");
}

TEST_F(PetOutfit, AWornIndexOutsideTheCatalogueTakesThatKindOff) {
    figure->FillData(*pet, 5, 2);
    // One value lies past the catalogue's end, the other below the -1 of nothing worn. Index 0
    // goes on first in each round, so both pieces are seen to come off rather than to have been
    // missing all along.
    for (int stored : {99, -7}) {
        Wear(Kind::Horn, 0);
        Wear(Kind::Shirt, 0);
        figure->DressUp(2);
        ASSERT_NE(Shown("Rig/ShirtWear"), "none");
        Wear(Kind::Horn, stored);
        Wear(Kind::Shirt, stored);
        figure->DressUp(2);
        EXPECT_EQ(Part("Rig/HeadJoint/Horn").sprite, pet->textureDict().at("horn")) << stored << ": the own horn is back";
        EXPECT_EQ(Part("Rig/HeadJoint/Horn").color, (engine::Color{1, 1, 1, 1}));
        EXPECT_EQ(Shown("Rig/ShirtWear"), "none") << stored;
    }
}

TEST_F(PetOutfit, AFigureWithoutAnOuterEyeLayerStillDresses) {
    // Changed before FillData, so the dressing itself meets an empty list and a list whose one
    // reference points to nothing. The inner lens must still get its picture.
    figure->bEyesOutside.clear();
    figure->bWings = {engine::Ref<engine::SpriteRenderer>()};  // a renderer that went
    Wear(Kind::Eyes, 0);
    Wear(Kind::Wings, 0);
    figure->FillData(*pet, 5, 2);
    EXPECT_EQ(Shown("Rig/HeadJoint/EyeLeft/LensLeft"), Wearable(Kind::Eyes, 0, &BoutiqueSObject::GetEyeInsideSprite));
    // SetEyes acts on the figure directly: the store still holds eyes 0 while -1 clears the layer.
    figure->SetEyes(-1);
    EXPECT_EQ(Shown("Rig/HeadJoint/EyeLeft/LensLeft"), "none");
}

}  // namespace
