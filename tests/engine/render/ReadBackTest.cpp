/*
 * Reads pixels back from the software renderer, by screen region, from a camera's target texture
 * and through a saved PNG. The tests place solid sprites, run a frame and then index the returned
 * bytes by hand. Row order matters: screen reads start with the bottom row, the PNG with the top
 * one. The last test runs without the fixture, and so without a renderer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/ScreenCapture.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Png.h"
#include "SurfaceFrame.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec2;

class ReadBack : public test::SurfaceFrame {};

TEST_F(ReadBack, ScreenRowsComeBottomFirstAndOffScreenPartsReadBlack) {
    // A red sprite in the lower-left quarter only.
    auto* sprite = AddSprite("Corner", test::kRedPixel, camera->ScreenToWorldPoint({50, 50}));
    (void)sprite;
    Frame();
    // The region starts at x = -10, so column 15 is screen x = 5. The sprite is 96 pixels wide
    // around x = 50 and reaches from 2 to 98, which covers that column.
    const engine::PixelPicture picture = engine::ScreenCapture::Read({-10, 0, 20, 960}, 3);
    ASSERT_EQ(picture.width, 20);
    ASSERT_EQ(picture.height, 960);
    ASSERT_EQ(picture.pixels.size(), 20u * 960 * 3);
    auto pixel = [&](int x, int y) { return &picture.pixels[(static_cast<std::size_t>(y) * 20 + x) * 3]; };
    EXPECT_EQ(pixel(0, 50)[0], 0);     // x = -10: off the screen
    EXPECT_EQ(pixel(15, 50)[0], 255);  // x = 5, y = 50: the sprite, near the bottom row
    EXPECT_EQ(pixel(15, 900)[0], 0);   // near the top: nothing
}

TEST_F(ReadBack, ACameraRendersIntoItsTargetAndTheScreenTargetComesBack) {
    AddSprite("Item", test::kGreenPixel, {0, 0});
    auto target = engine::Texture::CreateTarget(64, 64, "shot");
    auto* shot = tw.Create("Shot")->AddComponent<engine::Camera>();
    shot->isMain = false;
    shot->targetTexture = target;
    // The view is then 0.5 units high, and the sprite is 1 unit wide and high.
    shot->orthographicSize = 0.25f;  // the sprite fills the whole target
    shot->backgroundColor = {0, 0, 1, 1};
    shot->SetEnabled(false);  // drawn on demand only
    Frame();
    // Switched on just around the explicit Render, so that the normal frame above leaves the
    // target alone.
    shot->SetEnabled(true);
    shot->Render();
    shot->SetEnabled(false);
    engine::PixelPicture inTarget;
    ASSERT_TRUE(renderer->ReadTarget(*target, {0, 0, 64, 64}, 4, inTarget));
    // The green byte of the centre pixel: (32 * 64 + 32) * 4 + 1.
    EXPECT_EQ(inTarget.pixels[(32 * 64 + 32) * 4 + 1], 255);
    // A null target stands for the screen; a target left set would swallow later frames. The
    // screen itself must still show the sprite from the normal frame.
    EXPECT_EQ(renderer->backend().target(), nullptr);
    EXPECT_EQ(At({270, 480}), test::kGreen);
}

TEST_F(ReadBack, AScreenshotIsAPngOfTheFrameTopRowFirst) {
    // 930 from the bottom is row 960 - 930 = 30 in the file.
    AddSprite("Top", test::kRedPixel, camera->ScreenToWorldPoint({270, 930}));
    Frame();
    const test::TempFolder folder;
    const auto path = folder / "shot.png";
    ASSERT_TRUE(engine::ScreenCapture::SavePng(path.string()));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto image = engine::DecodePng(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    EXPECT_EQ(image->pixels[(30 * 540 + 270) * 4], 255);  // row 30 from the top: the red sprite
    EXPECT_EQ(image->pixels[(930 * 540 + 270) * 4], 0);
    std::filesystem::remove(path);
}

TEST_F(ReadBack, TheSurfaceIsByteStableFromFrameToFrame) {
    // An odd position, a rotation and partial alpha bring sampling and blending into play, where
    // an unstable result would show up sooner than with a plain square.
    auto* sprite = AddSprite("Item", test::kRedPixel, {0.37f, -1.21f});
    sprite->object().transform().SetLocalRotation(33);
    sprite->color = {1, 1, 1, 0.6f};
    Frame();
    const auto first = engine::ScreenCapture::ReadWholeScreen(3).pixels;
    Frame();
    EXPECT_EQ(engine::ScreenCapture::ReadWholeScreen(3).pixels, first);
}

TEST(ReadBackWithoutRenderer, GivesABlackPictureOfTheAskedSize) {
    // Callers still get a buffer of the full size, 3 * 2 * 4 = 24 zero bytes, so indexing it stays
    // valid.
    const engine::PixelPicture picture = engine::ScreenCapture::Read({0, 0, 3, 2}, 4);
    EXPECT_EQ(picture.pixels, std::vector<std::uint8_t>(3 * 2 * 4, 0));
    EXPECT_FALSE(engine::ScreenCapture::SavePng("/nonexistent-folder/x.png"));
}

}  // namespace
