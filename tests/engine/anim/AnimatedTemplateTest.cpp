/*
 * Checks that animation data written as files or text drives real components. The fixture writes
 * pictures, a controller and an object template to a temporary folder and registers that folder as
 * a resource root. One test instantiates the template and follows its animator, tween and curve;
 * the other keys sprites, colour and opacity on objects built in code. Component types must be
 * registered before a template names them, and time moves only through world steps of 0.1 s.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Curve.h"
#include "engine/anim/LayerProperties.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/fx/SpriteMesh.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/util/Png.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// A component that plays an editable curve, as the game's tweeners do.
class CurveHolder : public engine::Component {
public:
    // Binds the JSON field "mCurve" to the member, which is how the template's keys reach the
    // curve.
    void Fields(engine::FieldBinder& f) override { f("mCurve", curve); }
    engine::Curve curve;
};

// Each test gets its own folder, resource root and world, while the render and layer registrations
// are made once for the suite.
class AnimatedTemplateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::RegisterRenderComponents();
        engine::RegisterLayerProperties();
    }
    void SetUp() override {
        engine::RegisterAnimComponents();
        engine::ComponentRegistry::Register<CurveHolder>("CurveHolder");
        fs::create_directories(root / "Anim");
        fs::create_directories(root / "Pets");
        // Both pictures are uniform; what matters is their file names, because the loaded sprites
        // are told apart by name.
        Picture("Pets/tail_plain.png", 0xFF);
        Picture("Pets/tail_striped.png", 0x80);
        // No default state is given, so the animator starts in "still", the first one listed. Its
        // clip has no tracks, so rotation begins only once "Go" leads to "spin", at 90 degrees per
        // second of clip time.
        Write("Anim/Wobble.controller.json", R"({
          "parameters": [ {"name": "Go", "type": "trigger"} ],
          "clips": [ {"name": "still"}, {"name": "spin", "length": 1,
                      "tracks": [ {"property": "rotation", "keys": [[0, 0], [1, 90]], "interpolation": "linear"} ]} ],
          "layers": [ {"states": [ {"name": "still", "clip": "still"}, {"name": "spin", "clip": "spin"} ],
                       "transitions": [ {"from": "still", "to": "spin", "conditions": [ {"parameter": "Go"} ]} ]} ] })");
        // The template refers to the controller as "Anim/Wobble", without the ".controller.json"
        // ending. The curve's keys are deliberately listed out of time order.
        Write("Anim/Counter.json", R"({
          "components": [
            { "type": "Animator", "controller": "Anim/Wobble", "speed": 2 },
            { "type": "TweenAnimation", "property": "scale", "endValue": [1.5, 1.5],
              "settings": { "duration": 1, "ease": "Linear", "loops": 2, "loopType": "yoyo" } },
            { "type": "CurveHolder", "mCurve": { "keys": [ {"time": 0.3, "value": 1}, {"time": 0, "value": 0} ] } } ] })");
        engine::Resources::AddRoot(root);
    }
    void TearDown() override {
        // Resource roots are shared by the whole process, so this one is dropped before its
        // temporary folder goes away.
        engine::Resources::Reset();
    }
    void Write(const char* path, const char* text) { std::ofstream(root / path) << text; }
    void Picture(const char* path, std::uint8_t shade) {
        // 4 by 4 pixels of 4 bytes each, with the shade in the alpha byte too: 0xFF gives opaque
        // white, 0x80 a half-transparent grey.
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, shade);
        const auto png = engine::EncodePng(4, 4, engine::PixelLayout::Rgba, pixels);
        std::ofstream(root / path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // The order matters: root is initialised from folder, so folder must be declared first.
    // Destruction runs in reverse, so the world goes before the files.
    test::TempFolder folder;
    fs::path root = folder.Path();
    test::TestWorld world;
};

TEST_F(AnimatedTemplateTest, AnimatorsTweensAndCurvesComeFromTemplates) {
    engine::SceneObject* counter = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Anim/Counter"));
    ASSERT_NE(counter, nullptr);
    auto* animator = counter->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);
    animator->SetTrigger("Go");
    // The first frame takes the transition and enters "spin" at time 0. The two that follow add
    // 0.2 s, doubled by the speed to 0.4 s of the clip, and 0.4 of 90 degrees is 36.
    world.Step(1, 100'000);
    world.Step(2, 100'000);
    EXPECT_NEAR(counter->transform().localRotation(), 36.0f, 1e-3f);  // 0.2 s at double speed

    auto* bounce = counter->GetComponent<engine::TweenAnimation>();
    // Three frames have already passed, so the tween is put back to its start to make the next 15
    // frames count from zero. The first second goes from 1 to 1.5, and half of the return gives
    // 1.25.
    bounce->Restart();
    world.Step(15, 100'000);  // 1.5 s into a yoyo of two: on the way back
    EXPECT_NEAR(counter->transform().localScale().x, 1.25f, 1e-4f);

    const engine::Curve& curve = counter->GetComponent<CurveHolder>()->curve;
    EXPECT_FLOAT_EQ(curve.LastKeyTime(), 0.3f);  // keys sorted whatever their order in the file
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 1.0f);
}

TEST_F(AnimatedTemplateTest, SpritesAndInterfacePropertiesAreKeyed) {
    engine::SceneObject* figure = world.Create("Figure");
    // The track paths below name these children, and the properties name what is keyed on them:
    // some carry a component prefix, such as "SpriteMesh.sprite", while "sprite" and "color.a"
    // stand alone.
    auto* tail = world.Create("Tail", figure)->AddComponent<engine::SpriteMesh>();
    auto* body = world.Create("Body", figure)->AddComponent<engine::SpriteRenderer>();
    auto* badge = world.Create("Badge", figure)->AddComponent<engine::Image>();
    auto* panel = world.Create("Panel", figure)->AddComponent<engine::CanvasGroup>();
    auto* animator = figure->AddComponent<engine::Animator>();
    // Sprite keys hold resource paths and switch at their times instead of blending, whereas the
    // two opacity tracks are linear.
    animator->SetController(engine::AnimatorController::Parse(R"({
      "clips": [ {"name": "dress", "length": 1, "tracks": [
        {"path": "Tail", "property": "SpriteMesh.sprite", "keys": [[0, "Pets/tail_plain"], [0.5, "Pets/tail_striped"]]},
        {"path": "Body", "property": "sprite", "keys": [[0, "Pets/tail_striped"]]},
        {"path": "Badge", "property": "color.a", "keys": [[0, 1], [1, 0]], "interpolation": "linear"},
        {"path": "Panel", "property": "CanvasGroup.alpha", "keys": [[0, 0], [1, 1]], "interpolation": "linear"} ]} ],
      "layers": [ {"states": [ {"name": "dress", "clip": "dress"} ]} ] })",
                                                              "Dress"));
    // The first frame enters the clip at time 0 and already applies the keys there, so both
    // sprites are set.
    world.Step(1, 100'000);
    ASSERT_TRUE(tail->sprite);
    EXPECT_EQ(tail->sprite->name, "tail_plain");
    ASSERT_TRUE(body->sprite);
    EXPECT_EQ(body->sprite->name, "tail_striped");
    // Five more frames reach exactly 0.5 s, where the tail's second key takes over. The badge has
    // faded from 1 to 0.5 as the panel rose from 0 to 0.5.
    world.Step(5, 100'000);
    EXPECT_EQ(tail->sprite->name, "tail_striped");
    EXPECT_NEAR(badge->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(panel->alpha, 0.5f, 1e-4f);
}

}  // namespace
