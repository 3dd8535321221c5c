/*
 * Checks the effects that blend or step colours and pictures, scroll a mesh texture and place a
 * mesh in its layer. A test builds an object, usually asleep, fills the fields, wakes it, runs
 * frames of a chosen length and then reads the image, mesh or log. The order matters, because the
 * fields must hold their values before the effect starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/effects/ChangeColorOverTime.h"
#include "core/effects/ChangeSpriteOverTime.h"
#include "core/effects/ColorLerp.h"
#include "core/effects/MeshMaterialOffset.h"
#include "core/effects/MeshOrder.h"
#include "engine/fx/SpriteMesh.h"
#include "engine/render/SortingLayers.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace {

constexpr engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// A failed channel does not stop the test, so `when` is needed to tell which case it belongs to.
void ExpectColor(engine::Color actual, engine::Color expected, const std::string& when) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << when;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << when;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << when;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << when;
}

class ColorCycles : public ::testing::Test {
protected:
    // Static state outlives a test, so it is cleared on both sides of one. This body runs after
    // `log` and `world` are built, the destructor's before they go.
    ColorCycles() { engine::StaticState::ResetAll(); }
    ~ColorCycles() override { engine::StaticState::ResetAll(); }
    // Not yet awake, for fields set before the engine calls it.
    engine::SceneObject* Asleep(const char* name) {
        engine::SceneObject* object = world.Create(name);
        object->SetActive(false);
        return object;
    }
    // Runs frames of exactly `seconds` each.
    void Frames(int count, float seconds) { world.Step(count, static_cast<engine::Ticks>(seconds * 1'000'000)); }

    engine::LogCapture log;
    test::TestWorld world;
};

TEST_F(ColorCycles, TheColourBlendsFromEachChangeToTheNextAndWrapsToTheFirst) {
    // `seconds` is the time since the start, at 1 s a change. At 3.25 s the three changes have
    // gone round once and red is a quarter of the way to green: 0.75 red, 0.25 green.
    struct Case {
        float seconds;
        engine::Color color;
    };
    const Case cases[] = {
        {0.5f, {0.5f, 0.5f, 0, 1}},  // half-way between red and green
        {1.5f, {0, 0.5f, 0.5f, 1}},
        {2.5f, {0.5f, 0, 0.5f, 1}},  // half-way between blue and red
        {3.25f, {0.75f, 0.25f, 0, 1}},
    };
    for (const Case& c : cases) {
        engine::SceneObject* lamp = Asleep("Lamp");
        auto* image = lamp->AddComponent<engine::Image>();
        auto* cycle = lamp->AddComponent<ChangeColorOverTime>();
        cycle->img = engine::RefTo(image);
        cycle->changes = {kRed, kGreen, kBlue};
        cycle->timeLength = 1;
        lamp->SetActive(true);
        // A frame of no length starts the cycle but adds no time, so the frames below count from
        // exactly 0.
        Frames(1, 0);  // starts it
        Frames(static_cast<int>(c.seconds * 4), 0.25f);
        ExpectColor(image->color, c.color, std::to_string(c.seconds) + " s");
        engine::Destroy(lamp);
    }
}

// A change length of 0 or less is taken as 0.1 s from the first frame on.
TEST_F(ColorCycles, ACycleOfNoLengthStepsEveryTenthOfASecond) {
    engine::SceneObject* lamp = Asleep("Lamp");
    auto* image = lamp->AddComponent<engine::Image>();
    auto* colours = lamp->AddComponent<ChangeColorOverTime>();
    colours->img = engine::RefTo(image);
    colours->changes = {kRed, kGreen};
    colours->timeLength = 0;
    auto* pictures = lamp->AddComponent<ChangeSpriteOverTime>();
    pictures->timeLength = -1;
    for (int i = 0; i < 3; ++i) pictures->sprites.push_back(std::make_shared<engine::Sprite>());
    pictures->img = {engine::RefTo(image)};
    lamp->SetActive(true);
    // The first frame's own time counts already: 0.05 s of the 0.1 s change is half-way from red
    // to green.
    Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(colours->timeLength, 0.1f);
    EXPECT_FLOAT_EQ(pictures->timeLength, 0.1f);
    ExpectColor(image->color, {0.5f, 0.5f, 0, 1}, "0.05 s");
    Frames(1, 0.1f);
    EXPECT_EQ(colours->itt, 1);
    EXPECT_EQ(pictures->itt, 1);
}

// Pictures change only at step boundaries, every image and the room sprite alike, and a frame
// longer than several steps takes each in turn.
TEST_F(ColorCycles, PicturesChangeAtEachStepOnEveryImageAndTheRoomSprite) {
    engine::SceneObject* sign = Asleep("Sign");
    auto* first = sign->AddComponent<engine::Image>();
    auto* second = world.Create("Twin")->AddComponent<engine::Image>();
    auto* room = world.Create("Room")->AddComponent<engine::SpriteRenderer>();
    auto* cycle = sign->AddComponent<ChangeSpriteOverTime>();
    for (int i = 0; i < 3; ++i) {
        cycle->sprites.push_back(std::make_shared<engine::Sprite>());
        cycle->sprites.back()->name = std::to_string(i);
    }
    auto given = std::make_shared<engine::Sprite>();
    first->sprite = given;
    // The empty reference at the end is a gap in the list, which must not keep the others from
    // changing.
    cycle->img = {engine::RefTo(first), engine::RefTo(second), {}};
    cycle->spInGame = engine::RefTo(room);
    cycle->timeLength = 0.1f;
    sign->SetActive(true);
    Frames(1, 0.09f);
    EXPECT_EQ(first->sprite, given) << "kept until the first step";
    // At 0.11 s one step has passed, and it shows picture 1: the cycle counts from picture 0 even
    // though that one was not painted.
    Frames(1, 0.02f);
    EXPECT_EQ(first->sprite->name, "1");
    EXPECT_EQ(second->sprite->name, "1");
    EXPECT_EQ(room->sprite->name, "1");
    // At 0.31 s the boundaries at 0.2 and 0.3 s have both gone by in one frame. `itt` counts on to
    // 3 without wrapping, and 3 modulo 3 gives picture 0.
    Frames(1, 0.2f);
    EXPECT_EQ(cycle->itt, 3);
    EXPECT_EQ(room->sprite->name, "0");

    // Shown again, it goes on.
    sign->SetActive(false);
    sign->SetActive(true);
    Frames(1, 0.1f);
    EXPECT_EQ(room->sprite->name, "1");
}

// With the defaults and a straight curve the sweep takes about a hundred fixed steps each way.
TEST_F(ColorCycles, TheColourPingPongsAlongTheCurveAndTouchesEachEndExactly) {
    engine::SceneObject* glow = Asleep("Glow");
    auto* image = glow->AddComponent<engine::Image>();
    auto* lerp = glow->AddComponent<ColorLerp>();
    lerp->ImageToLerp = engine::RefTo(image);
    lerp->FirstColor = {0, 0, 0, 1};
    lerp->SecondColor = {1, 1, 1, 1};
    // Keys at (0, 0) and (1, 1) with slopes of 1 make the curve return its input, so the red
    // channel of this black-to-white blend reads directly as the progress.
    lerp->curve = engine::Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    glow->SetActive(true);

    std::vector<float> painted;
    for (int step = 0; step < 250; ++step) {
        lerp->FixedUpdate();
        painted.push_back(image->color.r);
    }
    // Index 50 at about 0.01 a step is 0.5, which puts the start of the sweep at index 0. One step
    // more or less would miss by ten times the tolerance.
    EXPECT_NEAR(painted[50], 0.5f, 1e-3f) << "the 51st step is half-way";
    int whites = 0;
    // The first 150 steps hold the way up and about half the way back. The == demands the end
    // itself, not a value near it, and the count of one rules out a pause at the turn.
    for (std::size_t i = 0; i < 150; ++i) whites += painted[i] == 1.0f;
    EXPECT_EQ(whites, 1) << "exactly the second colour once per sweep";
    EXPECT_LT(painted[110], painted[105]) << "then back towards the first";
    EXPECT_EQ(*std::min_element(painted.begin() + 150, painted.end()), 0.0f);
}

TEST_F(ColorCycles, MissingColoursPicturesCurvesOrMaterialsWarnOnceAndChangeNothing) {
    engine::SceneObject* lamp = world.Create("Lamp");
    auto* image = lamp->AddComponent<engine::Image>();
    lamp->AddComponent<ChangeColorOverTime>()->img = engine::RefTo(image);
    lamp->AddComponent<ChangeSpriteOverTime>()->img = {engine::RefTo(image)};
    lamp->AddComponent<ColorLerp>()->ImageToLerp = engine::RefTo(image);
    lamp->AddComponent<MeshMaterialOffset>()->MovementVector = {1, 0};
    world.Step(120);
    // The whole list is compared, so a warning repeated in any of the 120 frames fails, as does
    // another order.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"ChangeColorOverTime on Lamp: no changes to blend; it stays still",
                                        "ChangeSpriteOverTime on Lamp: no sprites to show; it stays still",
                                        "ColorLerp on Lamp: no curve; it stays still",
                                        "MeshMaterialOffset on Lamp: no material to scroll"}));
    EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(image->sprite, nullptr);
}

// The texture moves a fixed amount each fixed step, whatever the frame rate.
TEST_F(ColorCycles, TheMeshTextureScrollsAFixedAmountEveryFixedStep) {
    engine::SceneObject* river = Asleep("River");
    auto* mesh = river->AddComponent<engine::SpriteMesh>();
    mesh->material = std::make_shared<engine::Material>();
    river->AddComponent<MeshMaterialOffset>()->MovementVector = {0.01f, -0.5f};
    river->SetActive(true);
    world.Step(60);
    // The number of fixed steps is worked out from the clock. The tolerance of 0.011 below leaves
    // room for one step of 0.01 either way.
    const int steps = static_cast<int>(std::lround(engine::Time::time() / engine::Time::fixedDeltaTime()));
    EXPECT_NEAR(mesh->material->mainTextureOffset.x, 0.01f * steps, 0.011f);
    EXPECT_NEAR(mesh->material->mainTextureOffset.y, -50 * mesh->material->mainTextureOffset.x, 1e-3f);
}

}  // namespace

// A mesh names its layer by id: reordering the layers later must not move it to another one.
TEST_F(ColorCycles, AMeshTakesItsOrderAndTheLayerOfItsIdWhenMadeAndWithoutOneWarns) {
    // Ids and positions differ: id 3 is Front at index 2, while index 3 is UI, so taking the id
    // for a position would give the wrong name.
    engine::SortingLayers::Set({{7, "Background"}, {0, "Default"}, {3, "Front"}, {1, "UI"}});
    engine::SceneObject* river = Asleep("River");
    auto* mesh = river->AddComponent<engine::SpriteMesh>();
    auto* order = river->AddComponent<MeshOrder>();
    order->SortingOrder = 12;
    order->SortingLayerID = 3;
    engine::SceneObject* bare = Asleep("Bare");
    bare->AddComponent<MeshOrder>()->SortingLayerID = 3;
    river->SetActive(true);
    bare->SetActive(true);
    EXPECT_EQ(mesh->sortingOrder, 12);
    EXPECT_EQ(mesh->sortingLayerName, "Front");
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"MeshOrder on Bare: nothing drawn to place"}));
}
