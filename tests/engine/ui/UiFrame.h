/*
 * Gives UI tests a running world with a camera and a canvas, helpers that place elements, and ways
 * to inject pointer input and read pixels back. A test builds its elements, calls Frame() to step
 * the world, and then looks at the result. Input and pixel reads step nothing themselves, except
 * that Tap ends with a frame. Input is global state, so it is reset before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presentation.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "texts/LanguageFonts.h"

namespace test {

using Rgb = std::array<int, 3>;

// A headless presentation (software surface, SDL's dummy video driver) with a main camera at the
// origin, size 5, and a screen-space canvas of 540 x 960; labels draw with the game's fonts.
class UiFrame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::FontLibrary::SetLanguages(LanguageFonts::Table());
        presentation = engine::Presentation::Start(tw.world, {engine::DisplayMode::Headless});
        // A fatal failure in SetUp makes the test framework skip the test body, so tests can use
        // the presentation without a check.
        ASSERT_TRUE(presentation);
        camera = tw.Create("Main Camera")->AddComponent<engine::Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
        canvasObject = tw.Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // The presentation was started on tw's world, so it goes first, while that world still
        // exists.
        presentation.reset();
        engine::Input::Reset();
    }

    // An element of the canvas at a centre in screen pixels.
    engine::SceneObject* Element(const char* name, engine::Vec2 centre, engine::Vec2 size,
                                 engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = tw.Create(name, parent ? parent : canvasObject);
        auto* rect = o->AddComponent<engine::RectTransform>();
        // Anchored to the canvas's lower-left corner, the position is in screen pixels.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->sizeDelta = size;
        if (parent) {
            // With a parent the centre is an offset from the parent's middle: {0, 0} under an
            // element at {100, 480} lands on {100, 480}.
            rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
            rect->anchoredPosition = centre;
        } else {
            rect->anchoredPosition = centre;
        }
        return o;
    }
    engine::Image* Picture(const char* name, engine::Vec2 centre, engine::Vec2 size, engine::Color color,
                           engine::SceneObject* parent = nullptr) {
        auto* image = Element(name, centre, size, parent)->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }
    Rgb At(engine::Vec2 p) {
        // Fractions are cut off, so {10.9, 5} reads pixel (10, 5).
        const auto picture = engine::ScreenCapture::Read({static_cast<int>(p.x), static_cast<int>(p.y), 1, 1}, 3);
        return {picture.pixels[0], picture.pixels[1], picture.pixels[2]};
    }
    void Frame(int frames = 1) { tw.Step(frames); }
    void Press(engine::Vec2 p) { engine::Input::InjectPointer(engine::PointerPhase::Down, p); }
    void MoveTo(engine::Vec2 p) { engine::Input::InjectPointer(engine::PointerPhase::Move, p); }
    void Release(engine::Vec2 p) { engine::Input::InjectPointer(engine::PointerPhase::Up, p); }
    void Tap(engine::Vec2 p) {
        // Down and up are both injected before the one frame, so the step sees a complete tap.
        Press(p);
        Release(p);
        Frame();
    }

    TestWorld tw;
    std::unique_ptr<engine::Presentation> presentation;
    // Plain pointers to what SetUp creates through tw; the fixture does not delete them.
    engine::Camera* camera = nullptr;
    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

// Channels run from 0 to 255, the form At() returns, so the two compare directly.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kWhite{255, 255, 255};

}  // namespace test
