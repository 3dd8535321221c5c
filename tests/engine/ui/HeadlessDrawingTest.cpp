// A headless run draws a frame only when its pixels are read; the frames nobody sees are still
// laid out as drawing would have laid them out.
#include <gtest/gtest.h>

#include "UiFrame.h"
#include "engine/render/Renderer.h"

namespace {

// Counts what the renderer asks of it.
class CountingDrawable : public engine::Drawable {
public:
    int draws = 0;
    int prepares = 0;
    void Draw(const engine::DrawContext&) override { ++draws; }
    void Prepare() override { ++prepares; }
    engine::DrawSpace space() const override { return engine::DrawSpace::Screen; }
};

class HeadlessDrawing : public test::UiFrame {};

TEST_F(HeadlessDrawing, AFrameIsDrawnOnlyWhenItsPixelsAreReadAndOnlyOnce) {
    auto* counter = tw.Create("Counter")->AddComponent<CountingDrawable>();
    Picture("Red", {270, 480}, {100, 100}, {1, 0, 0, 1});
    Frame(30);
    EXPECT_EQ(counter->draws, 0);
    EXPECT_EQ(counter->prepares, 30);

    EXPECT_EQ(At({270, 480}), test::kRed);
    EXPECT_EQ(At({10, 10}), test::kBlack);
    EXPECT_EQ(counter->draws, 1);  // two reads of one frame, one drawing

    Frame();
    EXPECT_EQ(counter->draws, 1);
    EXPECT_EQ(At({270, 480}), test::kRed);
    EXPECT_EQ(counter->draws, 2);
}

TEST_F(HeadlessDrawing, ACanvasIsLaidOutInFramesThatAreNotDrawn) {
    engine::SceneObject* badge = Element("Badge", {100, 200}, {40, 40});
    Frame();
    EXPECT_EQ(badge->transform().position(), (engine::Vec2{100, 200}));

    badge->GetComponent<engine::RectTransform>()->anchoredPosition = {300, 700};
    Frame();
    EXPECT_EQ(badge->transform().position(), (engine::Vec2{300, 700}));
}

TEST_F(HeadlessDrawing, AWindowlessNullBackendStillDrawsEveryFrame) {
    presentation.reset();
    presentation = engine::Presentation::Start(tw.world, {engine::DisplayMode::Null});
    ASSERT_TRUE(presentation);
    auto* counter = tw.Create("Counter")->AddComponent<CountingDrawable>();
    Frame(3);
    EXPECT_EQ(counter->draws, 3);
}

}  // namespace
