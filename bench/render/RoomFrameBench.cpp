// One frame of a room-like scene at 540 x 960: a background, 100 item sprites, 15 pet figures of
// 8 parts, 40 interface elements and 10 labels; the whole frame (logic and drawing) on the
// software surface and on the null back end.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presentation.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "texts/LanguageFonts.h"

namespace {

// Builds one scene and times its frames under two display modes, so the cost of drawing in
// software can be set against the same frame on the null back end. RoomFrame starts the
// presentation first, then lets BuildRoom fill the world, and steps a few frames before timing.
// All pictures are plain colours made in memory, so no image files are needed. The two registered
// benchmarks differ only in the mode they pass and the unit they report.
std::shared_ptr<engine::Sprite> Solid(int w, int h, std::uint32_t rgba) {
    return engine::Sprite::FromTexture(engine::Texture::Solid(w, h, rgba));
}

void BuildRoom(test::TestWorld& tw) {
    engine::FontLibrary::SetLanguages(LanguageFonts::Table());  // the labels draw with the game's font
    auto* camera = tw.Create("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    // Places a sprite relative to its parent, or to the world when none is given, and returns the
    // object so that the caller can still scale or turn it.
    auto sprite = [&](const char* name, std::shared_ptr<engine::Sprite> picture, engine::Vec2 at, int order,
                      engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = tw.Create(name, parent);
        o->transform().SetLocalPosition(at);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = std::move(picture);
        // The orders form separate bands: the background at -1000, items at 0 to 99, figures from
        // 200 up.
        r->sortingOrder = order;
        return o;
    };
    sprite("Background", Solid(1200, 800, 0xD8C8B0FF), {0, 0}, -1000)->transform().SetLocalScale({0.5f, 1.2f});
    auto item = Solid(128, 128, 0x80C0E0FF);
    // All hundred items share one sprite, so the textures stay few while the renderers are many.
    // The grid covers x -2.5 to 2.45 and y -4.5 to 4.05.
    for (int i = 0; i < 100; ++i) sprite("Item", item, {-2.5f + (i % 10) * 0.55f, -4.5f + (i / 10) * 0.95f}, i);
    auto body = Solid(160, 110, 0xF0A0C0E0), part = Solid(50, 50, 0xE080A0FF);
    for (int f = 0; f < 15; ++f) {
        engine::SceneObject* figure = tw.Create("Figure");
        figure->transform().SetLocalPosition({-2.0f + (f % 5) * 1.0f, -3.0f + (f / 5) * 2.5f});
        // Odd figures get a negative x scale, so mirrored sprites are part of the load.
        figure->transform().SetLocalScale({f % 2 ? -0.6f : 0.6f, 0.6f});
        // Each figure has ten orders to itself and uses eight. Figure 2 has its body at 220 and
        // its parts at 221 to 227, so the parts of two overlapping figures never interleave.
        sprite("body", body, {0, 0}, 200 + f * 10, figure);
        for (int p = 0; p < 7; ++p) {
            sprite("part", part, {-0.6f + p * 0.2f, 0.4f}, 201 + f * 10 + p, figure)->transform().SetLocalRotation(p * 12.0f);
        }
    }
    engine::SceneObject* canvas = tw.Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto button = Solid(240, 90, 0x60B060FF);
    for (int i = 0; i < 40; ++i) {
        engine::SceneObject* e = tw.Create("Element", canvas);
        auto* rect = e->AddComponent<engine::RectTransform>();
        // With both anchors at zero the positions below count from the canvas's corner and the
        // size is exactly sizeDelta, not stretched with the parent.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->sizeDelta = {120, 45};
        // Four columns and ten rows. The 130 step leaves 10 between elements 120 wide.
        rect->anchoredPosition = {70.0f + (i % 4) * 130.0f, 40.0f + (i / 4) * 90.0f};
        e->AddComponent<engine::Image>()->sprite = button;
    }
    for (int i = 0; i < 10; ++i) {
        engine::SceneObject* e = tw.Create("Label", canvas);
        auto* rect = e->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->sizeDelta = {240, 40};
        rect->anchoredPosition = {135.0f + (i % 2) * 270.0f, 700.0f + (i / 2) * 50.0f};
        auto* label = e->AddComponent<engine::Label>();
        label->fontSize = 28;
        // The number differs on each label, from 1000 to 1333, so there are ten different texts to
        // lay out.
        label->SetText("Coins " + std::to_string(1000 + i * 37));
    }
}

void RoomFrame(benchmark::State& state, engine::DisplayMode mode) {
    test::TestWorld tw;
    // Declared after the world it is started on, so it is destroyed before that world.
    auto presentation = engine::Presentation::Start(tw.world, {mode});
    if (!presentation) {
        state.SkipWithError("no presentation");
        return;
    }
    BuildRoom(tw);
    tw.Step(3);  // textures uploaded, text laid out and rendered once
    for (auto _ : state) {
        // The only work timed in null mode; the headless mode adds the explicit draw below.
        tw.Step();
        // A headless frame is drawn only when read; this one is drawn as a screenshot would.
        if (mode == engine::DisplayMode::Headless) presentation->renderer().RenderFrame();
    }
}

void BM_RoomFrameSoftwareSurface(benchmark::State& state) { RoomFrame(state, engine::DisplayMode::Headless); }
void BM_RoomFrameNullBackend(benchmark::State& state) { RoomFrame(state, engine::DisplayMode::Null); }

BENCHMARK(BM_RoomFrameSoftwareSurface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomFrameNullBackend)->Unit(benchmark::kMicrosecond);

}  // namespace
