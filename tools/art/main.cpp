// Draws a placeholder for every picture a resource path of the game names, into the build's
// generated folder (mirroring the resource paths), so every sprite the game loads exists before an
// artist has made it; an item shows the thing its description in the room's text sheet names.
// Usage: mirth_placeholder_art <generated folder> <text sheets folder>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/art/CareArt.h"
#include "tools/art/ItemArt.h"
#include "tools/art/ItemTexts.h"
#include "tools/art/Painters.h"
#include "tools/art/PetArt.h"
#include "tools/art/PetBoxArt.h"
#include "tools/art/RewardArt.h"
#include "tools/art/SettingsArt.h"
#include "tools/art/SelectorArt.h"
#include "tools/art/TutorialArt.h"
#include "tools/art/WardrobeArt.h"

namespace {

// PictureObjects loops over this same count, and over the pets per room, so each face object it
// lists has a matching picture in the catalogue.
constexpr int kRooms = 4;          // rooms 0 to 3
constexpr int kItemsPerRoom = 100;
constexpr int kPetsPerRoom = 15;

// Pads with zeros to at least three digits, so 7 gives "007" and 42 gives "042". A larger number
// is not cut: 1000 stays "1000".
std::string ThreeDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

// The painting is kept as a function and not run here, so building the catalogue draws nothing.
// main draws, saves and drops one raster at a time instead of holding them all in memory.
struct Picture {
    std::string path;  // resource path with its extension
    std::function<art::Raster()> paint;
};

// Pairs each resource path with a deferred painter. The sheets folder is read here, while the list
// is built, and the painters run later from main.
std::vector<Picture> Catalogue(const std::filesystem::path& texts) {
    std::vector<Picture> all;
    // Adds the extension itself, so callers pass the bare resource path. Passing one that already
    // ends in ".png" would double it.
    auto add = [&](std::string path, std::function<art::Raster()> paint) {
        all.push_back({std::move(path) + ".png", std::move(paint)});
    };
    for (int room = 0; room < kRooms; ++room) {
        const std::string folder = "Rooms/Room_" + std::to_string(room);
        // The painters capture by value because they run after these loops have ended. A reference
        // to room, pet or item would dangle by then.
        add(folder + "/Background", [=] { return art::RoomBackground(room); });
        add(folder + "/Splash/room" + std::to_string(room), [=] { return art::RoomSplash(room, false); });
        add(folder + "/Splash/blueprint" + std::to_string(room), [=] { return art::RoomSplash(room, true); });
        // Each room has its own sheet, such as Room_2.tsv for room 2. The loop below indexes the
        // result without a bounds check, so it must hold at least kItemsPerRoom entries.
        const std::vector<std::string> descriptions =
            art::ItemDescriptions(texts / ("Room_" + std::to_string(room) + ".tsv"), kItemsPerRoom);
        for (int item = 0; item < kItemsPerRoom; ++item) {
            // The init-capture copies just this item's text into the painter. Naming descriptions
            // inside the body would instead copy the room's whole vector into each of its hundred
            // painters.
            add(folder + "/RoomItems/Item_" + std::to_string(item),
                [=, description = descriptions[item]] { return art::RoomItem(room, item, description); });
        }
        const std::string pets = "AnimationSprites/Dogs/Room_" + ThreeDigits(room);
        for (int pet = 0; pet < kPetsPerRoom; ++pet) {
            // Only the pointer to the part's name is captured, so the text has to live until main
            // calls the painter.
            for (const char* part : art::kPetParts) {
                add(pets + "/Skin" + ThreeDigits(pet) + "/" + part, [=] { return art::PetPart(room, pet, part); });
            }
            add(pets + "/Cat Face Skins/Skin" + ThreeDigits(pet), [=] { return art::PetFace(room, pet); });
            // Each pet has two frames here, so pet 4 of a room gives 004_a and 004_b.
            for (char frame : {'a', 'b'}) {
                add(folder + "/RoomDogs/" + ThreeDigits(pet) + "_" + frame, [=] { return art::PetPicture(room, pet, frame); });
            }
        }
    }
    for (int pet = 0; pet < kPetsPerRoom; ++pet) {
        // Mementos are keyed by pet number alone, with no room in the path, so there are fifteen
        // in total.
        add("Mementos/Memento_" + ThreeDigits(pet), [=] { return art::MementoPhoto(pet); });
    }
    add("UI/Memento/cover-piece", [] { return art::MementoCover(); });
    for (int pet = 0; pet < kPetsPerRoom; ++pet) {
        for (char frame : {'a', 'b'}) {
            // The travel pictures reuse the pets of room 0, and their numbers are not padded: pet
            // 3 gives cat-3a and cat-3b.
            add("CatTravelImages/cat-" + std::to_string(pet) + frame, [=] { return art::PetPicture(0, pet, frame); });
        }
    }
    for (const char* part : art::kFigureParts) {
        // The std::string is needed because two C string pointers cannot be joined with +.
        add(std::string("AnimationSprites/Dogs/Figure/") + part, [=] { return art::FigurePart(part); });
    }
    add("Sprites/pet-house", [] { return art::PetHouse(); });
    add("Sprites/pet-portal", [] { return art::Portal(); });
    add("Sprites/gem-dog", [] { return art::GemDog(); });
    add("Sprites/gem-dog-bubble", [] { return art::GemDogBubble(); });
    add("Sprites/golden-pet", [] { return art::GoldenPet(); });
    add("Sprites/ad-angel", [] { return art::AdAngel(); });
    add("Sprites/pet-box", [] { return art::PetBox(); });
    add("Sprites/pet-gift-box", [] { return art::PetGiftBox(); });
    add("UI/Chests/chest-normal", [] { return art::Chest(false); });
    add("UI/Chests/chest-premium", [] { return art::Chest(true); });
    add("UI/Chests/stamp", [] { return art::TakenStamp(); });
    add("UI/Splash/logo", [] { return art::Emblem(); });
    add("Sprites/generic-item-image", [] { return art::GenericItem(); });
    add("AnimationSprites/Dogs/UnknownCatIcon", [] { return art::UnknownPet(); });
    add("AppIcon", [] { return art::AppIcon(); });  // installed for the desktop's menu
    // Each word is both the file name and the argument that picks the drawing, so a new entry
    // needs a matching kind in art::Icon. The other word lists below work the same way.
    for (const char* icon : {"coin", "gem", "bell", "portal", "heart", "video", "offerwall", "find", "share"}) {
        add(std::string("UI/Icons/") + icon, [=] { return art::Icon(icon); });
    }
    const std::pair<const char*, art::Rgba> buttons[] = {{"green", {90, 190, 90, 255}}, {"blue", {70, 140, 230, 255}},
                                                         {"red", {225, 80, 80, 255}}, {"yellow", {245, 200, 60, 255}}};
    for (const auto& [name, colour] : buttons) {
        // The painter captures colour, a structured binding, which the language allows from C++20
        // on.
        add(std::string("UI/Buttons/button-") + name, [=] { return art::ButtonPicture(colour); });
    }
    for (const char* button : {"feed", "pet", "wash", "profile", "send"}) {
        add(std::string("UI/Care/") + button, [=] { return art::CareButton(button); });
    }
    add("UI/Care/nametag", [] { return art::NameTag(); });
    add("UI/Care/nametag-arrow", [] { return art::NameTagArrow(); });
    add("Care/PettingHand", [] { return art::CareHand(false); });
    add("Care/WashHand", [] { return art::CareHand(true); });
    // The upper bound is included, so this makes four pictures, Fishes_0 to Fishes_3.
    for (int bites = 0; bites <= 3; ++bites) {
        add("Care/Fishes_" + std::to_string(bites), [=] { return art::Food(bites); });
    }
    add("UI/Settings/gear", [] { return art::Gear(); });
    add("UI/Settings/speaker", [] { return art::Speaker(); });
    add("UI/Settings/pin", [] { return art::PinIcon(); });
    add("UI/Settings/dropping", [] { return art::DroppingIcon(); });
    add("UI/Settings/privacy", [] { return art::PrivacyShield(); });
    add("UI/Settings/knob", [] { return art::SliderKnob(); });
    add("UI/Settings/check", [] { return art::CheckMark(); });
    // These spellings go unchanged into the file name and into art::Flag, mixed case and
    // underscores included, so both sides must agree on them exactly.
    for (const char* column : {"EN", "SP", "FR", "pt_BR", "RU", "CN_Simplified", "CN_Taiwan", "JPN", "GER", "ITA",
                               "KOR", "THAI", "CA"}) {
        add(std::string("UI/Flags/") + column, [=] { return art::Flag(column); });
    }
    for (int gems = 1; gems <= 3; ++gems) {
        add("UI/Store/gems-" + std::to_string(gems), [=] { return art::Gems(gems); });
    }
    add("UI/Panels/panel", [] { return art::Panel({250, 245, 235, 255}); });
    add("UI/Panels/panel-dark", [] { return art::Panel({70, 60, 90, 255}); });
    add("UI/Badges/badge-new", [] { return art::Badge({230, 60, 60, 255}, "!"); });
    add("UI/Badges/badge-alert", [] { return art::Badge({240, 150, 30, 255}, "!"); });
    add("UI/Badges/badge-check", [] { return art::CheckBadge({70, 180, 90, 255}); });
    // The pictures <sprite=N> shows in labels, by index (two digits keep byte-wise order).
    for (int n = 0; n < 64; ++n) {
        char name[8];
        // The buffer is reused on each pass, which is fine because the path takes its own copy of
        // the text and the painter captures only n.
        std::snprintf(name, sizeof name, "%02d", n);
        add(std::string("UI/TextSprites/") + name, [=] { return art::TextSprite(n); });
    }
    // The wardrobe's wearables, one folder each, and the window's icons.
    for (int id = 1; id <= 3; ++id) add("Boutique/Horn/" + ThreeDigits(id) + "/horn", [=] { return art::WearHorn(id); });
    // Eyes, wings and shirts have two designs each, against three horns, so they need a loop of
    // their own. Ids start at 1, and the folder for id 1 is 001.
    for (int id = 1; id <= 2; ++id) {
        const std::string number = ThreeDigits(id);
        add("Boutique/Eyes/" + number + "/1_O_look", [=] { return art::WearEyeLook(id); });
        add("Boutique/Eyes/" + number + "/2_I_lens", [=] { return art::WearEyeLens(id); });
        add("Boutique/Wings/" + number + "/wing", [=] { return art::WearWing(id); });
        add("Boutique/Shirt/" + number + "/shirt", [=] { return art::WearShirt(id); });
        add("Boutique/Shirt/" + number + "/sleeve", [=] { return art::WearSleeve(id); });
    }
    for (const char* icon : {"horn", "eyes", "wings", "shirt", "shop", "house", "arrow", "arrow-left", "arrow-down", "cross", "dot"}) {
        add(std::string("UI/Boutique/") + icon, [=] { return art::WardrobeIcon(icon); });
    }
    add("UI/Rooms/lock", [] { return art::Padlock(); });
    add("UI/Rooms/coming-soon", [] { return art::ComingSoonSplash(); });
    add("UI/Tutorial/pointing-hand", [] { return art::PointingHand(); });
    return all;
}

// A window picture: an object that shows one of the pictures above, for the windows that place
// pictures as objects (the pet album's faces and its icon of a pet still to find).
struct PictureObject {
    std::string path;  // resource path of both the picture and the object
    std::string name;
};

// Repeats the paths that Catalogue gives the face pictures and the unknown-pet icon, without the
// extension. A path changed in one place must change in the other, or the object would name a
// sprite that is not there. Four rooms of fifteen pets plus the icon make 61 objects.
std::vector<PictureObject> PictureObjects() {
    std::vector<PictureObject> all;
    for (int room = 0; room < kRooms; ++room) {
        for (int pet = 0; pet < kPetsPerRoom; ++pet) {
            all.push_back({"AnimationSprites/Dogs/Room_" + ThreeDigits(room) + "/Cat Face Skins/Skin" + ThreeDigits(pet), "Face"});
        }
    }
    all.push_back({"AnimationSprites/Dogs/UnknownCatIcon", "UnknownCat"});
    return all;
}

// Writes the object as JSON beside its picture, at the same path with a .json ending. The name and
// path are printed without escaping, so neither may contain a quote or a backslash.
bool Write(const PictureObject& picture, const std::filesystem::path& root) {
    const std::filesystem::path file = root / (picture.path + ".json");
    std::error_code error;
    // The error code keeps this call from throwing. It is not read, because a folder that could
    // not be made shows up as a failed fopen just below.
    std::filesystem::create_directories(file.parent_path(), error);
    std::FILE* out = std::fopen(file.string().c_str(), "w");
    if (!out) return false;
    std::fprintf(out,
                 "{ \"name\": \"%s\", \"components\": [\n"
                 "  { \"type\": \"RectTransform\", \"sizeDelta\": [76, 76] },\n"
                 "  { \"type\": \"Image\", \"sprite\": \"%s\", \"raycastTarget\": false, \"preserveAspect\": true }\n"
                 "] }\n",
                 picture.name.c_str(), picture.path.c_str());
    // Buffered text may reach the disk only on closing, so a full disk can first show here. That
    // is why the result of fclose decides success.
    return std::fclose(out) == 0;
}

}  // namespace

// Exits with 2 for wrong arguments, 1 if at least one file could not be written and 0 otherwise,
// so a build step can stop on failure.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <generated folder> <text sheets folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    int failed = 0;
    const auto pictures = Catalogue(argv[2]);
    for (const Picture& picture : pictures) {
        // A failed save is reported and counted, but the loop goes on, so one run lists every path
        // that could not be written.
        if (!picture.paint().Save(root / picture.path)) {
            std::fprintf(stderr, "could not write %s\n", (root / picture.path).string().c_str());
            ++failed;
        }
    }
    for (const PictureObject& picture : PictureObjects()) {
        if (!Write(picture, root)) {
            std::fprintf(stderr, "could not write %s\n", (root / picture.path).string().c_str());
            ++failed;
        }
    }
    // The number is the size of the catalogue. The JSON objects are not part of it.
    std::printf("%zu placeholder pictures in %s\n", pictures.size(), root.string().c_str());
    return failed == 0 ? 0 : 1;
}
