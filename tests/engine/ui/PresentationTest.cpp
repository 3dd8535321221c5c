/*
 * Checks that a window start which SDL cannot serve is refused with advice, and that a headless
 * start still works afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Presentation.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

namespace {

TEST(PresentationStart, AWindowWithoutADisplaySaysSoAndHeadlessStillWorks) {
    test::TestWorld tw;
    // What SDL falls back to on a machine with no display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    engine::LogCapture log;
    EXPECT_FALSE(engine::Presentation::Start(tw.world, {engine::DisplayMode::Window}));
    EXPECT_TRUE(log.ContainsPart("run with --headless"));
    // The refused window start used this same world, so it must leave nothing behind that blocks a
    // second start.
    auto headless = engine::Presentation::Start(tw.world, {engine::DisplayMode::Headless});
    ASSERT_TRUE(headless);
    EXPECT_EQ(headless->renderer().backend().name(), "surface-software");
}

}  // namespace
