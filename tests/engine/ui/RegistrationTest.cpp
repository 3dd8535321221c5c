/*
 * Loads sprites, textures and fonts by path through Resources, against a temporary folder that
 * serves as its root. Each test writes the few files it needs, or none, then checks both the
 * loaded object and what was logged. Failures differ by kind: a missing or damaged picture still
 * yields a placeholder, while a malformed render target yields nothing. Registration and the
 * language table have to be in place before the first load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "texts/LanguageFonts.h"
#include "engine/ui/UiRegistration.h"
#include "engine/util/Log.h"
#include "engine/util/Png.h"
#include "support/TempFolder.h"

namespace {

class Registration : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterPresentation();
        engine::FontLibrary::SetLanguages(LanguageFonts::Table());
        // An output stream does not create folders, so this one must exist before the first Write.
        std::filesystem::create_directories(folder / "Pictures");
        engine::Resources::Reset();
        engine::Resources::AddRoot(folder);
    }
    void TearDown() override {
        engine::Resources::Reset();
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it. Binary mode keeps PNG bytes unchanged.
    void Write(const std::string& name, const std::string& bytes) { std::ofstream(folder / name, std::ios::binary) << bytes; }
    test::TempFolder temp;
    // Must stay below temp: members are initialised in the order of declaration, and this one
    // reads temp.
    std::filesystem::path folder = temp.Path();
};

TEST_F(Registration, TemplatesFindThePresentationComponentsByName) {
    for (const char* name : {"SpriteRenderer", "Camera", "SortingGroup", "Canvas", "RectTransform", "Image", "RawImage",
                             "NonDrawingGraphic", "CanvasGroup", "Label", "Button", "Toggle", "Slider", "Dropdown",
                             "InputField", "Mask", "CanvasScaler"}) {
        EXPECT_TRUE(engine::ComponentRegistry::Find(name)) << name;
    }
}

TEST_F(Registration, EveryItemPictureOfTheGameHasAGeneratedPlaceholder) {
    for (int room = 0; room < 4; ++room) {
        for (int item : {0, 12, 99}) {
            const std::string path = "Rooms/Room_" + std::to_string(room) + "/RoomItems/Item_" + std::to_string(item);
            // No file is written for these paths, so the sprite has to be generated. It takes its
            // name from the last part of the path.
            auto sprite = engine::Resources::Load<engine::Sprite>(path);
            ASSERT_TRUE(sprite) << path;
            EXPECT_EQ(sprite->name, "Item_" + std::to_string(item));
            EXPECT_EQ(sprite->pivot, (engine::Vec2{0.5f, 0.5f}));
        }
    }
    for (const char* path : {"Sprites/generic-item-image", "AnimationSprites/Dogs/UnknownCatIcon",
                             "AnimationSprites/Dogs/Room_000/Cat Face Skins/Skin007", "CatTravelImages/cat-7a",
                             "Rooms/Room_1/RoomDogs/007_b", "Rooms/Room_2/Splash/blueprint2", "UI/Icons/coin"}) {
        EXPECT_TRUE(engine::Resources::Load<engine::Sprite>(path)) << path;
    }
    EXPECT_EQ(engine::Resources::LoadAll<engine::Sprite>("AnimationSprites/Dogs/Room_001/Skin003").size(), 8u);
}

TEST_F(Registration, AnUnreadablePictureLogsAndShowsThePlaceholder) {
    Write("Pictures/Broken.png", "not a png");
    engine::LogCapture log;
    auto sprite = engine::Resources::Load<engine::Sprite>("Pictures/Broken");
    ASSERT_TRUE(sprite);
    // The load succeeds despite the damage, so callers need not handle null here; the log is what
    // tells the two apart.
    EXPECT_EQ(sprite->texture, engine::Sprite::Placeholder()->texture);
    EXPECT_TRUE(log.ContainsPart("is not a readable PNG"));
}

// A picture is sized from its header when it loads and decoded when its pixels are first read; damage
// past the header shows then, as the placeholder's squares at the picture's size.
TEST_F(Registration, APictureDecodesWhenItsPixelsAreFirstRead) {
    const std::vector<std::uint8_t> red{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    const std::vector<std::uint8_t> png = engine::EncodePng(3, 1, engine::PixelLayout::Rgba, red);
    Write("Pictures/Red.png", std::string(png.begin(), png.end()));
    std::string damaged(png.begin(), png.end());
    // A PNG's signature and header chunk fill its first 33 bytes, so damage from byte 40 on leaves
    // the size readable and spoils the pixel data.
    for (std::size_t i = 40; i < damaged.size(); ++i) damaged[i] = static_cast<char>(0x5A);
    Write("Pictures/Damaged.png", damaged);

    engine::LogCapture log;
    auto good = engine::Resources::Load<engine::Texture>("Pictures/Red");
    auto bad = engine::Resources::Load<engine::Texture>("Pictures/Damaged");
    ASSERT_TRUE(good && bad);
    EXPECT_EQ(good->width(), 3);
    EXPECT_EQ(bad->width(), 3);
    EXPECT_TRUE(log.Lines().empty()) << "nothing is decoded yet";
    // This first read decodes the intact file and must log nothing, so the message checked below
    // can only come from the damaged one.
    EXPECT_EQ(good->image().pixels, red);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(bad->image().pixels, engine::Texture::Checker(3, 1).pixels);
    EXPECT_TRUE(log.ContainsPart("is not a readable PNG"));
}

TEST_F(Registration, ARenderTargetFileGivesATargetOfItsSize) {
    Write("Pictures/RoomShot.target", "1080 720\n");
    Write("Pictures/Bad.target", "huge");
    auto target = engine::Resources::Load<engine::Texture>("Pictures/RoomShot");
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->isRenderTarget());
    EXPECT_EQ(target->width(), 1080);
    EXPECT_EQ(target->height(), 720);
    engine::LogCapture log;
    // Text without two numbers gives null, not a placeholder. The capture starts after the good
    // load, so the message belongs to this file.
    EXPECT_FALSE(engine::Resources::Load<engine::Texture>("Pictures/Bad"));
    EXPECT_TRUE(log.ContainsPart("must hold a width and a height"));
}

TEST_F(Registration, AFontFileNamesItsLanguage) {
    Write("Pictures/Thai.font", "THAI\n");
    auto font = engine::Resources::Load<engine::Font>("Pictures/Thai");
    ASSERT_TRUE(font);
    // The file holds only a language key, and its line end must not count as part of it. Loading
    // gives the library's own font object, not a second copy.
    EXPECT_EQ(font, engine::FontLibrary::ForLanguage("THAI"));
    EXPECT_TRUE(font->HasGlyph(U'ก'));
}

}  // namespace
