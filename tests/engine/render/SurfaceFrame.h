#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/platform/PixelPicture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace test {

using Rgb = std::array<int, 3>;

// A world drawn by the software surface renderer (no display needed), with a camera at the
// origin seeing 10 world units from bottom to top: 96 pixels a unit on the 540 x 960 screen.
class SurfaceFrame : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = engine::SdlBackend::CreateSurface(540, 960);
        ASSERT_TRUE(backend);
        renderer = std::make_unique<engine::Renderer>(tw.world, std::move(backend));
        camera = tw.Create("Camera")->AddComponent<engine::Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
    }
    void TearDown() override { renderer.reset(); }

    static std::shared_ptr<engine::Sprite> SolidSprite(int width, int height, std::uint32_t rgba) {
        return engine::Sprite::FromTexture(engine::Texture::Solid(width, height, rgba));
    }
    engine::SpriteRenderer* AddSprite(const char* name, std::uint32_t rgba, engine::Vec2 at, int pixels = 100,
                                      engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = tw.Create(name, parent);
        o->transform().SetLocalPosition(at);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = SolidSprite(pixels, pixels, rgba);
        return r;
    }
    // The screen pixel at (x, y), origin lower left, after the last frame.
    Rgb At(engine::Vec2 p) {
        engine::PixelPicture picture;
        renderer->ReadScreen({static_cast<int>(p.x), static_cast<int>(p.y), 1, 1}, 3, picture);
        return {picture.pixels[0], picture.pixels[1], picture.pixels[2]};
    }
    void Frame() { tw.Step(); }

    TestWorld tw;
    std::unique_ptr<engine::Renderer> renderer;
    engine::Camera* camera = nullptr;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr std::uint32_t kRedPixel = 0xFF0000FF, kGreenPixel = 0x00FF00FF, kBluePixel = 0x0000FFFF;

}  // namespace test
