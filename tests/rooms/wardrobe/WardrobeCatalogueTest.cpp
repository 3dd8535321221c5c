/*
 * Checks the store keys, the index lookup, the shipped contents and the picture lookup of the
 * wardrobe's four kinds of wearable. A worn index is stored per kind and wearer, where the
 * wearer's number combines pet and room, while owning is stored per kind and index. Both stored
 * values are places in a catalogue, not the folder ids by which pictures are found. The picture
 * and broken-catalogue tests lay their own files in the fixture's folder, which is added to the
 * resource roots or replaces them.
 */
#include <string>
#include <tuple>
#include <vector>

#include "WardrobeFixture.h"
#include "engine/render/Sprite.h"
#include "rooms/wardrobe/BoutiqueManager.h"

namespace {

using Kind = eBoutiqueTypes;

TEST_F(WardrobeTest, OwningIsOncePerWearableAndWearingIsPerPetAndRoomUnderTheirKeys) {
    struct Case {
        Kind kind;
        const char* wornKey;
        const char* ownedKey;
    };
    // Pet 5 of room 2 is wearer 2005 and the same pet in room 0 is wearer 5. The digit in the
    // owned key is the kind's value, 0 to 3. These texts are spelled out because a changed key
    // would no longer find what players have already stored. Index 3 lies past the end of the
    // shipped catalogues, so owning is kept without a check against them.
    for (const Case& c : {Case{Kind::Horn, "CatHat_2005", "Wereable_0ID_3"}, Case{Kind::Eyes, "CatMask_2005", "Wereable_1ID_3"},
                          Case{Kind::Wings, "CatNeck_2005", "Wereable_2ID_3"},
                          Case{Kind::Shirt, "CatShoes_2005", "Wereable_3ID_3"}}) {
        EXPECT_EQ(BoutiqueManager::GetCatWear(c.kind, 2005), -1) << "nothing stored reads as nothing worn";
        BoutiqueManager::SetCatWear(c.kind, BoutiqueManager::WearerID(5, 2), 1);
        EXPECT_EQ(prefs().GetInt(c.wornKey), 1);
        EXPECT_EQ(BoutiqueManager::GetCatWear(c.kind, 2005), 1);
        EXPECT_EQ(BoutiqueManager::GetCatWear(c.kind, 5), -1) << "the same pet in room 0 keeps its own outfit";
        // Taking off is a write of -1, which reads the same as a key that was never stored.
        BoutiqueManager::SetCatWear(c.kind, 2005, -1);
        EXPECT_EQ(BoutiqueManager::GetCatWear(c.kind, 2005), -1) << "taken off";

        EXPECT_FALSE(BoutiqueManager::IsWereableUnlocked(c.kind, 3));
        BoutiqueManager::UnlockWereable(c.kind, 3);
        EXPECT_EQ(prefs().GetInt(c.ownedKey), 1);
        EXPECT_TRUE(BoutiqueManager::IsWereableUnlocked(c.kind, 3));
        prefs().SetInt(c.ownedKey, 2);
        EXPECT_FALSE(BoutiqueManager::IsWereableUnlocked(c.kind, 3)) << "only 1 owns";
    }
}

TEST_F(WardrobeTest, AKindOutsideTheFourReadsNothingAndWritesNothing) {
    // The four kinds have the values 0 to 3, so 4 is the first one outside. The empty key list
    // below shows that the write was dropped and did not land under some made-up key.
    const auto unknown = static_cast<Kind>(4);
    EXPECT_EQ(BoutiqueManager::GetCatWear(unknown, 2005), -1);
    EXPECT_EQ(BoutiqueManager::GetWereable(unknown, 0), nullptr);
    EXPECT_TRUE(BoutiqueManager::Catalogue(unknown).Clothes.empty());
    BoutiqueManager::SetCatWear(unknown, 2005, 1);
    EXPECT_TRUE(prefs().Keys().empty());
}

TEST_F(WardrobeTest, AnIndexOutsideTheCatalogueIsNoWearable) {
    const int count = static_cast<int>(BoutiqueManager::Horn().Clothes.size());
    EXPECT_NE(BoutiqueManager::GetWereable(Kind::Horn, 0), nullptr);
    EXPECT_EQ(BoutiqueManager::GetWereable(Kind::Horn, count), nullptr);
    EXPECT_EQ(BoutiqueManager::GetWereable(Kind::Horn, -1), nullptr);
    const auto last = BoutiqueManager::GetWereable(Kind::Horn, count - 1);
    EXPECT_EQ(BoutiqueManager::GetSObjectID(last.get()), count - 1);
    // A wearable that belongs to no catalogue has no place, and -1 is also what reads as nothing
    // worn.
    BoutiqueSObject stranger;
    EXPECT_EQ(BoutiqueManager::GetSObjectID(&stranger), -1);
}

// Stored outfits hold places in the catalogues: a shipped catalogue only grows at its end.
TEST_F(WardrobeTest, TheShippedCataloguesKeepTheirOrder) {
    using Entry = std::tuple<int, int, eCurrencyType, bool>;  // folder id, price, currency, new
    const auto listed = [](Kind kind) {
        std::vector<Entry> entries;
        for (const auto& w : BoutiqueManager::Catalogue(kind).Clothes) {
            EXPECT_EQ(w->type, kind) << w->name();
            entries.emplace_back(w->id, w->price, w->currency, w->isNew);
        }
        return entries;
    };
    const auto coin = eCurrencyType::coin, gem = eCurrencyType::gem;
    // Place and folder id differ by one here: a stored horn 1 means the second entry, with id 2
    // and a price of 3 gems. Inserting or moving an entry would put another horn on pets already
    // dressed.
    EXPECT_EQ(listed(Kind::Horn), (std::vector<Entry>{{1, 50, coin, false}, {2, 3, gem, false}, {3, 120, coin, true}}));
    EXPECT_EQ(listed(Kind::Eyes), (std::vector<Entry>{{1, 40, coin, false}, {2, 2, gem, true}}));
    EXPECT_EQ(listed(Kind::Wings), (std::vector<Entry>{{1, 80, coin, false}, {2, 4, gem, true}}));
    EXPECT_EQ(listed(Kind::Shirt), (std::vector<Entry>{{1, 60, coin, false}, {2, 3, gem, true}}));
    for (Kind kind : kBoutiqueTypes) {
        for (const auto& w : BoutiqueManager::Catalogue(kind).Clothes) {
            EXPECT_NE(w->GetShopSprite(), nullptr) << w->name() << " has its pictures";
        }
    }
    // Failed lookups log the folder or file path, which contains this word, so its absence covers
    // the catalogues and the pictures together.
    EXPECT_FALSE(game.log().ContainsPart("Boutique"));
}

TEST_F(WardrobeTest, PicturesAreFoundByTheFolderRules) {
    Picture("Boutique/Horn/007/spiral_O_.png");
    Picture("Boutique/Shirt/012/body.png");
    Picture("Boutique/Shirt/012/sleeve.png");
    Picture("Boutique/Eyes/009/a_O_rim.png");
    Picture("Boutique/Eyes/009/b_I_lens.png");
    // Kind and id are enough to find pictures; the wearable need not be in a catalogue.
    auto wearable = [](Kind kind, int id) {
        BoutiqueSObject w;
        w.type = kind;
        w.id = id;
        return w;
    };
    const auto name = [](const std::shared_ptr<engine::Sprite>& s) { return s ? s->name : std::string("none"); };

    BoutiqueSObject horn = wearable(Kind::Horn, 7);  // "007": three digits
    EXPECT_EQ(name(horn.GetShopSprite()), "spiral_O_");
    EXPECT_EQ(name(horn.GetSideSprite()), "spiral_O_");
    EXPECT_EQ(name(horn.GetEyeOutsideSprite()), "spiral_O_") << "a single picture is all of them";
    // The lone picture fills the other slots asked for above, but never the inner eye layer.
    EXPECT_EQ(name(horn.GetEyeInsideSprite()), "none");

    BoutiqueSObject shirt = wearable(Kind::Shirt, 12);
    EXPECT_EQ(name(shirt.GetFrontSprite()), "body");
    EXPECT_EQ(name(shirt.GetPawsSprite()), "sleeve");
    EXPECT_EQ(name(shirt.GetShopSprite()), "body") << "a shirt's shop picture is its side picture";

    BoutiqueSObject eyes = wearable(Kind::Eyes, 9);
    EXPECT_EQ(name(eyes.GetEyeOutsideSprite()), "a_O_rim");
    EXPECT_EQ(name(eyes.GetEyeInsideSprite()), "b_I_lens");
    EXPECT_EQ(name(eyes.GetShopSprite()), "b_I_lens") << "the one loaded last";

    BoutiqueSObject missing = wearable(Kind::Wings, 99);
    EXPECT_EQ(missing.GetShopSprite(), nullptr);
    EXPECT_TRUE(game.log().ContainsPart("Boutique/Wings/099")) << "a warning names the folder";
}

TEST_F(WardrobeTest, AMissingOrBrokenCatalogueIsEmptyWithAnErrorLine) {
    Text("Boutique/Scriptable/Types/Wings.json", "{ \"type\": \"BoutiqueType\", \"Clothes\": [ ");
    // SetRoots replaces the search roots, so the shipped catalogues are out of reach. Wings is
    // then a file cut off in the middle and Horns has no file at all; both must end as an empty
    // list and a log line.
    engine::Resources::SetRoots({folder.Path()});
    EXPECT_TRUE(BoutiqueManager::Wings().Clothes.empty());
    EXPECT_TRUE(BoutiqueManager::Horn().Clothes.empty());
    EXPECT_TRUE(game.log().ContainsPart("Wings"));
    EXPECT_TRUE(game.log().ContainsPart("Boutique/Scriptable/Types/Horns"));
    EXPECT_EQ(BoutiqueManager::GetWereable(Kind::Horn, 0), nullptr);
}

}  // namespace
