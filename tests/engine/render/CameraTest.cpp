/*
 * Checks how a camera converts between world, screen and viewport coordinates, and how the screen
 * size feeds into that. The fixture builds a fresh world for each test and puts the camera at (3,
 * -2), so a conversion that forgot the camera position would fail. The screen size is static state
 * that outlives a test, so whoever changes it has to put 540 x 960 back.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;

class CameraMath : public ::testing::Test {
protected:
    void SetUp() override {
        camera = tw.Create("Camera")->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->object().transform().SetPosition({3, -2});
    }
    test::TestWorld tw;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraMath, SizeIsHalfTheViewHeightInWorldUnits) {
    // 960 pixels cover 2 * 5 world units, which gives 96 pixels per unit. Doubling the size below
    // halves that to 48, and the top edge moves from y = 3 to y = 8.
    EXPECT_EQ(camera->pixelsPerUnit(), 96.0f);
    EXPECT_EQ(camera->WorldToScreenPoint({3, 3}), (Vec2{270, 960}));  // top edge
    EXPECT_EQ(camera->WorldToViewportPoint({3, -2}), (Vec2{0.5f, 0.5f}));
    camera->orthographicSize = 10;
    EXPECT_EQ(camera->WorldToScreenPoint({3, 8}), (Vec2{270, 960}));
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
}

TEST_F(CameraMath, ScreenAndWorldConvertBothWays) {
    for (Vec2 screen : {Vec2{0, 0}, Vec2{540, 960}, Vec2{123.5f, 777}}) {
        const Vec2 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
    }
    // Half the view width is 5 * 0.5625 = 2.8125 units, so the lower-left corner lies that far
    // left of x = 3 and 5 below y = -2.
    EXPECT_EQ(camera->ViewportToWorldPoint({0, 0}), (Vec2{3 - 2.8125f, -7}));
}

TEST_F(CameraMath, AZeroSizeNeverDividesByZero) {
    camera->orthographicSize = 0;
    const Vec2 world = camera->ScreenToWorldPoint({100, 100});
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
}

TEST_F(CameraMath, MainIsTheFirstEnabledMainCamera) {
    EXPECT_EQ(engine::Camera::main(), camera);
    auto* shot = tw.Create("Shot")->AddComponent<engine::Camera>();
    // With the only main camera disabled, this one must not step in, so main() gives null.
    shot->isMain = false;
    camera->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    camera->SetEnabled(true);
    EXPECT_EQ(engine::Camera::main(), camera);
}

TEST_F(CameraMath, AnInjectedScreenSizeChangesThePixelsButNeverToZero) {
    engine::Screen::Inject(1080, 1920);
    EXPECT_EQ(camera->pixelsPerUnit(), 192.0f);
    // A zero size drops the injected one and the logical size shows through again. The logical
    // size itself is held to at least 1.
    engine::Screen::Inject(0, 0);
    EXPECT_EQ(engine::Screen::width(), 540);
    engine::Screen::SetLogicalSize(0, 0);
    EXPECT_EQ(engine::Screen::height(), 1);
    engine::Screen::SetLogicalSize(540, 960);
}

}  // namespace
