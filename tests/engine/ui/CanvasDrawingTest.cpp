/*
 * Checks what ends up on a 540 by 960 screen by placing elements, running a frame and reading
 * single pixels back. Positions are in pixels with y counting upwards. A change to an element
 * shows only in a later frame, so each one is followed by a Frame call before the next read. The
 * cases run from draw order among canvases, siblings and sprites to partial fills, group alpha,
 * masks, raw image materials, scaling and world space canvases.
 */
#include <gtest/gtest.h>

#include "engine/fx/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "UiFrame.h"

namespace {

using engine::Color;
using engine::Vec2;
using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

class CanvasDrawing : public test::UiFrame {};

TEST_F(CanvasDrawing, InterfaceElementsDrawOverTheWorldAndLaterSiblingsOnTop) {
    auto* sprite = tw.Create("Room")->AddComponent<engine::SpriteRenderer>();
    // The packed colour is in RGBA order: 0xFF0000FF is opaque red.
    sprite->sprite = engine::Sprite::FromTexture(engine::Texture::Solid(400, 400, 0xFF0000FF));
    sprite->sortingOrder = 1000;  // orders never lift a sprite over a screen canvas
    Picture("Panel", {270, 480}, {100, 100}, {0, 1, 0, 1});
    Picture("Badge", {300, 480}, {40, 40}, {0, 0, 1, 1});
    Frame();
    EXPECT_EQ(At({250, 480}), kGreen);
    EXPECT_EQ(At({300, 480}), kBlue);
    EXPECT_EQ(At({270, 600}), kRed);  // the sprite around the panel
}

TEST_F(CanvasDrawing, ACardTurnedAboutTheXAxisShrinksInItsHeightOnly) {
    engine::Transform& card = Picture("Card", {270, 480}, {100, 100}, {0, 1, 0, 1})->object().transform();
    card.SetLocalRotationX(60);  // cos 60 = one half
    Frame();
    // The card's half height falls from 50 to 50 * 0.5 = 25. A point 20 from the centre is still
    // inside, while one at 35 is outside, though the unturned card would have covered it.
    for (float dy : {-20.0f, 20.0f}) EXPECT_EQ(At({270, 480 + dy}), kGreen) << dy;
    for (float dy : {-35.0f, 35.0f}) EXPECT_EQ(At({270, 480 + dy}), kBlack) << dy;
    // 40 from the centre, inside the unchanged half width of 50.
    EXPECT_EQ(At({310, 480}), kGreen) << "as wide as before";
    card.SetLocalRotationX(90);
    Frame();
    EXPECT_EQ(At({270, 490}), kBlack) << "edge-on";
}

TEST_F(CanvasDrawing, ALineInsideTheCanvasDrawsBetweenTheElementsAroundIt) {
    Picture("Under", {270, 480}, {200, 200}, {1, 0, 0, 1});
    // Created as a child of the canvas after one picture and before the other: this place among
    // the siblings decides what it covers.
    auto* line = tw.Create("Band", canvasObject)->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 20;
    line->startColor = line->endColor = {0, 0, 1, 1};
    line->SetPositionCount(2);
    line->SetPosition(0, {170, 480});  // world positions of a screen canvas are pixels
    line->SetPosition(1, {370, 480});
    Picture("Over", {330, 480}, {40, 40}, {0, 1, 0, 1});
    Frame();
    EXPECT_EQ(At({230, 480}), kBlue) << "over the picture before it";
    EXPECT_EQ(At({330, 480}), kGreen) << "under the picture after it";
    // 50 above the line, well past its half width of 10 but inside the lower picture's half height
    // of 100.
    EXPECT_EQ(At({270, 530}), kRed);
}

TEST_F(CanvasDrawing, OverlayCanvasesDrawInSortingOrder) {
    Picture("Low", {270, 480}, {100, 100}, {1, 0, 0, 1});
    engine::SceneObject* top = tw.Create("Popups");
    top->AddComponent<engine::RectTransform>();
    top->AddComponent<engine::Canvas>()->sortingOrder = 5;
    Picture("High", {270, 480}, {100, 100}, {0, 0, 1, 1}, nullptr)->object().SetParent(top, false);
    // Both pictures cover the same pixels. The first canvas has order 10 against 5, so it wins
    // although the other canvas was made later.
    canvas->sortingOrder = 10;
    Frame();
    EXPECT_EQ(At({270, 480}), kRed);
}

// A figure of scene sprites in a window: it draws with the canvas, between the elements before and
// after it, its parts in sorting order inside its sorting group, and the cameras leave it alone.
TEST_F(CanvasDrawing, SceneSpritesInAScreenCanvasDrawWithItTheirSortingGroupInOrder) {
    Picture("Window", {270, 480}, {300, 300}, {1, 1, 1, 1});
    engine::SceneObject* figure = Element("Figure", {270, 480}, {10, 10});
    figure->AddComponent<engine::SortingGroup>();
    auto part = [&](const char* name, std::uint32_t rgba, int order) {
        auto* sprite = tw.Create(name, figure)->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::Sprite::FromTexture(engine::Texture::Solid(100, 100, rgba));
        sprite->sprite->pixelsPerUnit = 1;  // a canvas unit is a pixel
        sprite->sortingOrder = order;
        return sprite;
    };
    part("Ear", 0x0000FFFF, 11);  // first in the hierarchy, but on top
    part("Head", 0xFF0000FF, 6);
    Picture("Badge", {300, 480}, {20, 20}, {0, 1, 0, 1});
    Frame();
    // Both parts are 100 pixels wide about x 270, so they overlap here, and order 11 beats order 6
    // within the group.
    EXPECT_EQ(At({250, 480}), kBlue) << "over the window, the ear above the head";
    EXPECT_EQ(At({300, 480}), kGreen) << "the later badge on top";
    // 130 from the centre: past the figure's half width of 50, inside the window's 150.
    EXPECT_EQ(At({400, 480}), kWhite);
    camera->object().transform().SetPosition({270, 480});  // a camera looking where the figure's pixels are
    // 480 is half the screen's height of 960, so a camera that did draw the figure would put it
    // over the very pixel read below. Without this the black pixel would prove nothing.
    camera->orthographicSize = 480;
    canvasObject->AddComponent<engine::CanvasGroup>()->alpha = 0;
    Frame();
    EXPECT_EQ(At({250, 480}), kBlack) << "a hidden canvas hides the figure: no camera draws it";
}

// One partial fill, with a point it must paint and a point it must leave black. The image is 200
// units square, so both offsets have to stay within 100 of its centre: farther out a pixel is
// black whatever the fill does.
struct FillCase {
    const char* name;
    engine::FillMethod method;
    int origin;
    float amount;
    Vec2 filled, empty;  // offsets from the image's centre
};

class FillAmount : public test::UiFrame, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillAmount, ShowsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    auto* image = Picture("Bar", {270, 480}, {200, 200}, {1, 1, 1, 1});
    image->type = engine::ImageType::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    Frame();
    EXPECT_EQ(At(Vec2{270, 480} + c.filled), kWhite);
    EXPECT_EQ(At(Vec2{270, 480} + c.empty), kBlack);
}

// The case names become part of the test names, so each must be unique and made of letters and
// digits. In HorizontalFromRight a quarter of 200 is 50 units, which fills x from 50 to 100: 75 is
// inside and 25 is not. In RadialAlmostFull the fill covers 324 of 360 degrees clockwise from the
// bottom; (10, -80) lies at about 353 degrees, in the gap that is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillAmount,
    ::testing::Values(FillCase{"HorizontalFromLeft", engine::FillMethod::Horizontal, 0, 0.5f, {-50, 0}, {50, 0}},
                      FillCase{"HorizontalFromRight", engine::FillMethod::Horizontal, 1, 0.25f, {75, 0}, {25, 0}},
                      FillCase{"VerticalFromBottom", engine::FillMethod::Vertical, 0, 0.5f, {0, -50}, {0, 50}},
                      FillCase{"VerticalFromTop", engine::FillMethod::Vertical, 1, 0.5f, {0, 50}, {0, -50}},
                      // From the bottom, clockwise: a quarter is the lower-left quadrant.
                      FillCase{"RadialQuarter", engine::FillMethod::Radial360, 0, 0.25f, {-50, -50}, {50, -50}},
                      FillCase{"RadialAlmostFull", engine::FillMethod::Radial360, 0, 0.9f, {50, 50}, {10, -80}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CanvasDrawing, CanvasGroupAlphaMultipliesDownNestedGroups) {
    engine::SceneObject* hud = Element("HUD", {270, 480}, {540, 960});
    hud->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* image = Picture("Counter", {0, 0}, {100, 100}, {1, 1, 1, 1}, hud);
    Frame();
    // Half of 255 is 127.5; the tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(At({270, 480})[0], 128, 2);
    image->object().AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    Frame();
    // The two groups multiply: 0.5 * 0.5 * 255 is about 64.
    EXPECT_NEAR(At({270, 480})[0], 64, 2);
    // Zero in the outer group hides the image whatever the inner group's alpha is.
    hud->GetComponent<engine::CanvasGroup>()->alpha = 0;
    Frame();
    EXPECT_EQ(At({270, 480}), kBlack);
}

TEST_F(CanvasDrawing, AMaskClipsItsChildren) {
    engine::SceneObject* window = Element("Window", {270, 480}, {100, 100});
    window->AddComponent<engine::Mask>()->showMaskGraphic = false;
    // This image gives the mask its shape; showMaskGraphic only keeps the shape itself from being
    // painted.
    window->AddComponent<engine::Image>();
    Picture("Content", {0, 0}, {300, 300}, {0, 1, 0, 1}, window);
    Frame();
    EXPECT_EQ(At({270, 480}), kGreen);
    // 80 from the centre is within the content's half width of 150 but outside the window's 50, so
    // only the mask can make it black.
    EXPECT_EQ(At({270 + 80, 480}), kBlack);
}

TEST_F(CanvasDrawing, ARawImageScrollsThroughItsTextureRectangleAndMaterialOffset) {
    // Two texels side by side, opaque red and then opaque blue, so a pixel's colour tells which
    // half of the texture it was read from.
    engine::RgbaImage halves{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    auto* raw = Element("Clouds", {270, 480}, {200, 100})->AddComponent<engine::RawImage>();
    raw->texture = engine::Texture::FromImage(halves);
    Frame();
    EXPECT_EQ(At({220, 480}), kRed);
    EXPECT_EQ(At({320, 480}), kBlue);
    raw->material = std::make_shared<engine::Material>();
    // The left point sits a quarter along the image, so it now samples at 0.25 + 0.5 = 0.75, which
    // is blue. The right one samples at 1.25, which wraps round to 0.25, red.
    raw->material->mainTextureOffset = {0.5f, 0};
    Frame();
    EXPECT_EQ(At({220, 480}), kBlue);
    EXPECT_EQ(At({320, 480}), kRed);
}

TEST_F(CanvasDrawing, TheDissolveCoversTheScreenAsTheThresholdRises) {
    // A black texel on the left and a white one on the right: the cover reaches the dark half at a
    // threshold of 0.5 and the bright half only at 1.
    engine::RgbaImage gradient{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}};
    auto* raw = Element("Transition", {270, 480}, {540, 960})->AddComponent<engine::RawImage>();
    raw->color = {1, 1, 1, 1};
    raw->material = std::make_shared<engine::Material>();
    raw->material->SetTexture("_FadeTex", engine::Texture::FromImage(gradient));
    raw->material->SetFloat("_Threshold", 0);
    Frame();
    EXPECT_EQ(At({100, 480}), kBlack);
    raw->material->SetFloat("_Threshold", 0.5f);
    Frame();
    EXPECT_EQ(At({100, 480}), kWhite);
    EXPECT_EQ(At({440, 480}), kBlack);
    raw->material->SetFloat("_Threshold", 1);
    Frame();
    EXPECT_EQ(At({440, 480}), kWhite);
}

TEST_F(CanvasDrawing, AScalerFitsAReferenceLayoutToAnotherScreen) {
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    Frame();
    // The screen is half the reference in both directions: 540 / 1080 and 960 / 1920.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // The canvas rectangle is measured in layout units, so it keeps the reference size: 540 / 0.5
    // = 1080.
    EXPECT_EQ(canvasObject->GetComponent<engine::RectTransform>()->rect().size(), (Vec2{1080, 1920}));
}

TEST_F(CanvasDrawing, AWorldSpaceCanvasIsDrawnThroughTheCamera) {
    engine::SceneObject* tag = tw.Create("NameTag");
    tag->AddComponent<engine::RectTransform>()->sizeDelta = {100, 100};
    auto* world = tag->AddComponent<engine::Canvas>();
    world->renderMode = engine::RenderMode::WorldSpace;
    tag->transform().SetLocalScale({0.01f, 0.01f});  // 100 canvas units: one world unit
    tag->transform().SetPosition({1, 0});
    auto* image = tw.Create("Back", tag)->AddComponent<engine::Image>();
    image->object().AddComponent<engine::RectTransform>()->Stretch();
    image->color = {0, 0, 1, 1};
    Frame();
    EXPECT_EQ(At(camera->WorldToScreenPoint({1, 0})), kBlue);
    // The tag is one world unit wide about x = 1, so it ends at 1.5 and this point lies just past
    // it.
    EXPECT_EQ(At(camera->WorldToScreenPoint({1.6f, 0})), kBlack);
}

}  // namespace
