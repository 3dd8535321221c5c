/*
 * Draws sprites in software and checks single screen pixels, covering placement, colour,
 * mirroring, rotation, draw order and picture changes. The flow is the same throughout: add
 * sprites, run Frame, then read with At. A change to a sprite is visible only after another Frame.
 * Two groups do without the fixture: the null backend test, which has no pixels, and the sorting
 * layer tests, which work on a static layer table that has to be reset afterwards.
 */
#include <gtest/gtest.h>

#include "engine/render/NullBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "SurfaceFrame.h"

namespace {

using engine::Vec2;
using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;

class SpriteDrawing : public test::SurfaceFrame {};

TEST_F(SpriteDrawing, ASpriteLandsWhereTheCameraSaysAndFollowsTheCamera) {
    AddSprite("Item", test::kRedPixel, {1, 2});
    Frame();
    const Vec2 centre = camera->WorldToScreenPoint({1, 2});
    // The camera stands at the origin with 96 pixels per unit, so (1, 2) lands 96 right of and 192
    // above the middle of the screen.
    EXPECT_EQ(centre, (Vec2{270 + 96, 480 + 192}));
    EXPECT_EQ(At(centre), kRed);
    // 100 pixels of sprite are one world unit: 96 screen pixels, so 45 off the centre is still on.
    EXPECT_EQ(At(centre + Vec2{45, 45}), kRed);
    // The sprite ends 48 pixels from its centre, so 52 is just outside.
    EXPECT_EQ(At(centre + Vec2{52, 0}), kBlack);

    // With the camera on top of the sprite, the sprite must move to the middle and leave its old
    // place black.
    camera->object().transform().SetPosition({1, 2});
    Frame();
    EXPECT_EQ(At({270, 480}), kRed);
    EXPECT_EQ(At(centre), kBlack);
}

TEST_F(SpriteDrawing, ColourAlphaAndEnabledShapeThePixels) {
    auto* sprite = AddSprite("Item", 0xFFFFFFFF, {0, 0});
    sprite->color = {1, 0, 0, 0.5f};
    Frame();
    const test::Rgb half = At({270, 480});
    // Half of 255 over a black background is 127.5; the tolerance allows for rounding in the
    // blend.
    EXPECT_NEAR(half[0], 128, 2);
    EXPECT_EQ(half[1], 0);
    sprite->SetEnabled(false);
    Frame();
    EXPECT_EQ(At({270, 480}), kBlack);
}

TEST_F(SpriteDrawing, FlipsAndNegativeScaleMirrorTheSprite) {
    // Left half red, right half blue.
    engine::RgbaImage image{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    auto sprite = AddSprite("Half", 0, {0, 0});
    sprite->sprite = engine::Sprite::FromTexture(engine::Texture::FromImage(image));
    // 2 / 0.96 units at 96 pixels each make 200 pixels, from x = 170 to 370 with the colour border
    // at 270. The probes at 200 and 340 fall well inside the two halves.
    sprite->sprite->pixelsPerUnit = 0.96f;  // 2 pixels drawn 200 screen pixels wide
    Frame();
    EXPECT_EQ(At({200, 480}), kRed);
    EXPECT_EQ(At({340, 480}), kBlue);
    sprite->flipX = true;
    Frame();
    EXPECT_EQ(At({200, 480}), kBlue);
    // The flip is undone first, since it would cancel out the negative scale tested next.
    sprite->flipX = false;
    sprite->object().transform().SetLocalScale({-1, 1});
    Frame();
    EXPECT_EQ(At({200, 480}), kBlue);
    EXPECT_EQ(At({340, 480}), kRed);
}

// Sort keys for two sprites at the same spot, and the colour that must win. The first sprite is
// red and the second green.
struct OrderCase {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    test::Rgb onTop;
};

class DrawOrder : public test::SurfaceFrame, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrder, LayerThenOrderThenHierarchyDecides) {
    const OrderCase& c = GetParam();
    // Creation order is hierarchy order here, so on equal keys the second sprite is drawn later
    // and covers the first.
    auto* first = AddSprite("First", test::kRedPixel, {0, 0});
    auto* second = AddSprite("Second", test::kGreenPixel, {0, 0});
    first->sortingLayerName = c.firstLayer;
    first->sortingOrder = c.firstOrder;
    second->sortingLayerName = c.secondLayer;
    second->sortingOrder = c.secondOrder;
    Frame();
    EXPECT_EQ(At({270, 480}), c.onTop);
}

// Layers are compared before orders: "UI" at -100 still covers "Default" at 100. The order counts
// only within one layer, and the hierarchy only when both are equal.
INSTANTIATE_TEST_SUITE_P(Cases, DrawOrder,
                         ::testing::Values(OrderCase{"TiesGoByHierarchy", "Default", 0, "Default", 0, kGreen},
                                           OrderCase{"HigherOrderOnTop", "Default", 5, "Default", 1, kRed},
                                           OrderCase{"LayerBeatsOrder", "UI", -100, "Default", 100, kRed},
                                           OrderCase{"NegativeOrderBelow", "Default", 0, "Default", -1, kRed}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SpriteDrawing, ASortingGroupDrawsItsSubtreeAsOneUnit) {
    // The group sits at order 1, so all of it goes under the blue sprite at order 2: the order 50
    // inside it never escapes the group.
    engine::SceneObject* group = tw.Create("Figure");
    auto* sorting = group->AddComponent<engine::SortingGroup>();
    sorting->sortingOrder = 1;
    auto* body = AddSprite("Body", test::kRedPixel, {0, 0}, 100, group);
    body->sortingOrder = 50;
    // Smaller on purpose: 60 pixels draw 57.6 wide, reaching about 29 from the centre, while the
    // red body reaches 48. At 40 to the side the body is therefore visible beside the blue sprite.
    auto* blue = AddSprite("Blue", test::kBluePixel, {0, 0}, 60);
    blue->sortingOrder = 2;
    Frame();
    EXPECT_EQ(At({270, 480}), kBlue);  // the blue one is over the whole group
    EXPECT_EQ(At({270 + 40, 480}), kRed);
    // Raising the group above 2 lifts the body with it, although the body's own order has not
    // changed.
    sorting->sortingOrder = 3;
    Frame();
    EXPECT_EQ(At({270, 480}), kRed);
}

TEST_F(SpriteDrawing, ARotatedSpriteTurnsCounterClockwise) {
    // A 200 x 100 bar whose right half is blue: turned by 90 degrees the blue half points up.
    engine::RgbaImage image{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    auto* bar = AddSprite("Bar", 0, {0, 0});
    bar->sprite = engine::Sprite::FromTexture(engine::Texture::FromImage(image));
    bar->sprite->pixelsPerUnit = 1;  // 2 pixels: 2 world units wide, 192 on the screen
    // Halves the height to 48 pixels. Once turned, the bar reaches 96 up and down but only 24
    // sideways, so the probe 60 to the right must be black.
    bar->object().transform().SetLocalScale({1, 0.5f});
    bar->object().transform().SetLocalRotation(90);
    Frame();
    EXPECT_EQ(At({270, 480 + 60}), kBlue);
    EXPECT_EQ(At({270, 480 - 60}), kRed);
    EXPECT_EQ(At({270 + 60, 480}), kBlack);
}

TEST_F(SpriteDrawing, AChangedPictureIsDrawnAnewAtAnySize) {
    auto* sprite = AddSprite("Item", test::kRedPixel, {0, 0});  // 100 pixels drawn 96 wide: scaled
    Frame();
    EXPECT_EQ(At({270, 480}), kRed);
    // The pixels change in place while the sprite and texture objects stay the same, so a renderer
    // that keeps a prepared copy must notice the edit itself.
    auto& pixels = sprite->sprite->texture->EditImage().pixels;
    // Turns red into green: the first byte is cleared and the second filled, with blue and alpha
    // left as they are.
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = 0, pixels[i + 1] = 255;
    Frame();
    EXPECT_EQ(At({270, 480}), kGreen);
    // At double scale the sprite reaches 96 from its centre, so 90 to the side is now covered;
    // before, it ended at 48.
    sprite->object().transform().SetLocalScale({2, 2});
    Frame();
    EXPECT_EQ(At({270 + 90, 480}), kGreen);
}

TEST_F(SpriteDrawing, InactiveObjectsAndDestroyedOnesAreNotDrawn) {
    auto* sprite = AddSprite("Item", test::kRedPixel, {0, 0});
    sprite->object().SetActive(false);
    Frame();
    EXPECT_EQ(At({270, 480}), kBlack);
    // Made active again first, so that the black pixel at the end comes from the destruction and
    // not from the inactive state.
    sprite->object().SetActive(true);
    engine::Destroy(&sprite->object());
    Frame();
    EXPECT_EQ(At({270, 480}), kBlack);
}

TEST(NullBackend, RunsTheFrameWithoutPixels) {
    test::TestWorld tw;
    engine::Renderer renderer(tw.world, std::make_unique<engine::NullBackend>(540, 960));
    tw.Create("Camera")->AddComponent<engine::Camera>();
    auto* sprite = tw.Create("Item")->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Placeholder();
    // No fixture here, but a world step still drives the renderer, and the one sprite counts as
    // one draw.
    tw.Step();
    EXPECT_EQ(renderer.backend().drawCount, 1u);
    engine::PixelPicture picture;
    // The read reports failure yet still sizes the picture to the 4 x 4 region with 3 bytes per
    // pixel.
    EXPECT_FALSE(renderer.ReadScreen({0, 0, 4, 4}, 3, picture));
    EXPECT_EQ(picture.pixels.size(), 4u * 4 * 3);
}

TEST(SortingLayersTest, AnUnknownLayerWarnsOnceAndSortsAsDefault) {
    engine::LogCapture log;
    EXPECT_EQ(engine::SortingLayers::IndexOf("NoSuchLayer"), engine::SortingLayers::IndexOf("Default"));
    // The repeated lookup gives the same index, but must not log a second line.
    EXPECT_EQ(engine::SortingLayers::IndexOf("NoSuchLayer"), engine::SortingLayers::IndexOf("Default"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsPart("NoSuchLayer"));
}

TEST(SortingLayersTest, ALayerKeepsItsIdWhenTheLayersAreReorderedAndDrawablesSetByIdFollowIt) {
    engine::LogCapture log;
    // Each entry pairs a lasting id with a name, and the place in the list is the draw order. Sky
    // therefore has id 9 but index 3.
    engine::SortingLayers::Set({{7, "Floor"}, {0, "Default"}, {3, "UI"}, {9, "Sky"}});
    EXPECT_EQ(engine::SortingLayers::IdOf("Sky"), 9);
    EXPECT_EQ(engine::SortingLayers::NameOf(7), "Floor");
    engine::SpriteRenderer sprite;
    sprite.SetSortingLayerID(9);
    EXPECT_EQ(sprite.sortingLayerName, "Sky");
    EXPECT_EQ(engine::SortingLayers::IndexOf(sprite.sortingLayerName), 3);

    // Default is missing and gets put in front, UI is missing and gets added at the end. The order
    // becomes Default, Sky, Floor, UI, which moves Sky from index 3 to 1 while its id stays 9.
    engine::SortingLayers::Set({{9, "Sky"}, {7, "Floor"}});  // reordered; Default and UI come back
    EXPECT_EQ(sprite.sortingLayerID(), 9);
    EXPECT_EQ(engine::SortingLayers::IndexOf("Sky"), 1);
    EXPECT_EQ(engine::SortingLayers::IndexOf("Default"), 0);
    EXPECT_EQ(engine::SortingLayers::IdOf("Default"), 0);
    EXPECT_EQ(engine::SortingLayers::IndexOf("UI"), 3);
    EXPECT_TRUE(log.Lines().empty());

    // An id no layer has draws on "Default", with one warning.
    sprite.SetSortingLayerID(42);
    sprite.SetSortingLayerID(42);
    EXPECT_EQ(sprite.sortingLayerName, "Default");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsPart("id 42"));
    // The layer table is static, so without this reset the layers set here would leak into later
    // tests.
    engine::StaticState::ResetAll();
    EXPECT_EQ(engine::SortingLayers::NameOf(1), "Background");
}

}  // namespace
