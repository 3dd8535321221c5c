#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/art/ItemArt.h"
#include "tools/art/Painters.h"
#include "tools/art/PetArt.h"
#include "tools/art/Raster.h"

namespace {

struct Picture {
    std::string what;
    std::function<art::Raster()> paint;
};

// Placeholder art shows what a thing is: nothing a player meets on the way into the room and in it
// spells a word or a number, not the backdrop behind the pet while it is away, not the pet nor
// what it brings.
TEST(PlaceholderArt, NothingThePlayerMeetsInTheRoomSpells) {
    std::vector<Picture> pictures{{"the pet's house", art::PetHouse}, {"the portal", art::Portal}, {"the splash's mark", art::Emblem}};
    for (int room = 0; room < 4; ++room) {
        const std::string in = " of room " + std::to_string(room);
        pictures.push_back({"the backdrop" + in, [=] { return art::RoomBackground(room); }});
        for (int item = 0; item < 100; ++item) {
            pictures.push_back({"item " + std::to_string(item) + in, [=] { return art::RoomItem(room, item); }});
        }
        for (int pet : {0, 14}) {
            for (const char* part : art::kPetParts) {
                pictures.push_back({std::string(part) + " of pet " + std::to_string(pet) + in,
                                    [=] { return art::PetPart(room, pet, part); }});
            }
            pictures.push_back({"face of pet " + std::to_string(pet) + in, [=] { return art::PetFace(room, pet); }});
            pictures.push_back({"picture of pet " + std::to_string(pet) + in, [=] { return art::PetPicture(room, pet, 'a'); }});
        }
    }
    for (const char* part : art::kFigureParts) pictures.push_back({part, [=] { return art::FigurePart(part); }});
    for (const Picture& picture : pictures) EXPECT_FALSE(picture.paint().spelled()) << picture.what;
}

// Shrinking smooths edges without a dark fringe: a see-through pixel lends its block no colour.
TEST(PlaceholderArt, ShrinkingAveragesOnlyWhatIsThere) {
    art::Raster big(4, 2);
    big.FillRect(0, 0, 1, 1, {200, 40, 40, 255});
    big.FillRect(2, 0, 2, 2, {40, 40, 200, 255});
    const art::Raster small = big.Shrunk(2);
    ASSERT_EQ(small.width(), 2);
    const art::Rgba edge = small.At(0, 0), inside = small.At(1, 0);
    EXPECT_EQ((std::vector<int>{edge.r, edge.g, edge.b, edge.a}), (std::vector<int>{200, 40, 40, 63}));
    EXPECT_EQ((std::vector<int>{inside.r, inside.g, inside.b, inside.a}), (std::vector<int>{40, 40, 200, 255}));
}

}  // namespace
