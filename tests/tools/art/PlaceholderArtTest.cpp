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
// An item shows the thing its description names first, whatever its number, and spells nothing.
TEST(PlaceholderArt, AnItemShowsTheThingItsDescriptionNames) {
    const struct {
        int room, item;
        const char* description;
        const char* kind;
    } cases[] = {
        {0, 0, "Every home needs a door, even a magical one.", "door"},
        {0, 2, "This lamp only lights up when someone tells a joke.", "lamp"},
        {0, 7, "Bookshelves hold stories, and sometimes a lost snack.", "books"},
        {0, 69, "Lighthouse in a jar, for very small ships.", "boat"},
        {0, 54, "The doormat says Welcome in every language.", "rug"},
        {1, 5, "QUARTZ points the way to the nearest adventure.", "crystal"},
        {0, 16, "A clock that only tells tea time.", "clock"},
        {0, 94, "A goldfish who believes he's a shark.", "fish"},
        {0, 79, "A bell that rings whenever a friend arrives.", "bell"},
        {0, 14, "A rocking chair that rocks by itself.", "chair"},
        {0, 3, "Somebody mistook a restart for a rest.", "shell"},  // no word names a kind: by number
        {0, 12, "", "vase"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(art::RoomItemKind(c.room, c.item, c.description), c.kind) << c.description;
        EXPECT_FALSE(art::RoomItem(c.room, c.item, c.description).spelled()) << c.description;
    }
}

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
