/*
 * Loads whole scenes from JSON lists of objects and checks the objects, their references and the
 * order of their hooks. The fixture registers two scenes by index, each with a builder that reads
 * its file at load time, so a test may write the files after the fixture is set up. Loading builds
 * the objects, binds their fields, then wakes them; Start waits for the next frame. An entry may
 * also place a template, whose settings it can override and whose components and children it can
 * add to.
 */
#include "AssetFixture.h"
#include "engine/assets/SceneFile.h"

using namespace assets_test;
using engine::SceneFile;
using Lines = std::vector<std::string>;

namespace {

class SceneFileTest : public AssetTest {
protected:
    SceneFileTest() {
        // The second argument becomes the scene's name, and the builder's path is relative to the
        // resource roots and has no extension.
        world.scenes().Register(0, "Splash", SceneFile::Builder("Scenes/Splash"));
        world.scenes().Register(1, "Game", SceneFile::Builder("Scenes/Game"));
    }
    engine::World world;  // the running world from here on, in place of the fixture's
};

TEST_F(SceneFileTest, ASceneFileFillsTheSceneAndWakesItInFileOrderOnActivation) {
    Write("Scenes/Splash.json", R"([ { "name": "Logo", "components": [ { "type": "Tracer", "tag": "logo" } ] } ])");
    Write("Scenes/Game.json", R"([
        { "name": "Managers", "components": [ { "type": "Tracer", "tag": "managers" },
                                              { "type": "Everything", "label": "#Canvas/HUD/Coins" } ] },
        { "name": "Canvas", "children": [ { "name": "HUD", "children": [
            { "name": "Coins", "components": [ { "type": "Tracer", "tag": "coins" }, { "type": "Label", "text": "0" } ] } ] } ] } ])");
    ASSERT_NE(world.scenes().LoadScene(0), nullptr);
    // Opened after the first scene is in, so it holds only what loading the second one logs.
    engine::LogCapture log;
    engine::Scene* game = world.scenes().LoadScene(1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(game->name(), "Game");
    ASSERT_EQ(game->roots().size(), 2u);
    EXPECT_EQ(game->roots()[0]->name(), "Managers");
    // The label belongs to the first object and refers to one further down the file, so references
    // can be resolved only when all the objects exist.
    EXPECT_EQ(game->Find("Managers")->GetComponent<Everything>()->label.Get(),
              game->Find("Canvas/HUD/Coins")->GetComponent<Label>())
        << "references reach across the top level";
    // No frame ran between the two loads, so there is no Start here. Coins comes last because
    // hooks follow the file from top to bottom.
    EXPECT_EQ(Journal(), (Lines{"logo:Awake", "logo:OnEnable", "managers:Awake", "managers:OnEnable", "coins:Awake",
                                "coins:OnEnable"}));
    Journal().clear();
    world.StepFrame(test::kFrameTicks);
    // Only the second scene's components start; the logo was replaced before it saw a frame.
    EXPECT_EQ(Journal(), (Lines{"managers:Start", "coins:Start"}));
}

TEST_F(SceneFileTest, AMissingOrMalformedSceneFileFailsTheLoad) {
    Write("Scenes/Splash.json", R"({ "name": "NotAList" })");
    engine::LogCapture log;
    // The file is valid JSON, but its outermost value is an object and not a list, so the load
    // fails as a whole. The second scene fails earlier, for want of a file, and gets an error for
    // the resource and one for the scene.
    EXPECT_EQ(world.scenes().LoadScene(0), nullptr);
    EXPECT_TRUE(log.ContainsPart("Splash.json: not a scene file (a scene is a list of objects)"));
    EXPECT_EQ(world.scenes().LoadScene(1), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: \"Scenes/Game\" (engine::SceneFile)"));
    EXPECT_TRUE(log.Contains("The scene \"Game\" could not be loaded"));
}

}  // namespace

namespace {

// A counter template placed twice, as the game scene places its active pet and its countdown.
constexpr const char* kCounter = R"({ "name": "Counter", "position": [1, 2], "active": false,
    "components": [ { "type": "Everything", "label": "#Amount:Label", "panel": "#" } ],
    "children": [ { "name": "Amount", "components": [ { "type": "Label", "text": "0" } ] } ] })";

TEST_F(SceneFileTest, APlacedTemplateKeepsItsOwnReferencesAndTakesTheEntrysSettingsAndAdditions) {
    // An empty list is a valid scene without objects.
    Write("Scenes/Splash.json", "[]");
    Write("Prefabs/Counter.json", kCounter);
    Write("Scenes/Game.json", R"([
        { "name": "Hud", "children": [
            { "template": "Prefabs/Counter", "name": "Coins", "position": [5, 6],
              "components": [ { "type": "Tracer", "tag": "coins" } ],
              "children": [ { "name": "Icon", "components": [ { "type": "Image" } ] } ] },
            { "template": "Prefabs/Counter" } ] },
        { "name": "Reader", "components": [ { "type": "Everything", "label": "#Hud/Coins/Amount:Label" } ] } ])");
    ASSERT_NE(world.scenes().LoadScene(0), nullptr);
    engine::LogCapture log;
    engine::Scene* game = world.scenes().LoadScene(1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    // Find goes by path and also reaches objects that are inactive, as this one is.
    engine::SceneObject* coins = game->Find("Hud/Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_FALSE(coins->activeSelf()) << "the template's settings stay where the entry gives none";
    EXPECT_EQ(coins->transform().localPosition(), (engine::Vec2{5, 6}));
    const auto* counter = coins->GetComponent<Everything>();
    ASSERT_NE(counter, nullptr);
    // Inside a template "#Amount:Label" starts at the template's root, wherever that is placed and
    // whatever name the entry gives it.
    EXPECT_EQ(counter->label.Get(), game->Find("Hud/Coins/Amount")->GetComponent<Label>());
    EXPECT_EQ(counter->panel.Get(), coins) << "\"#\" names the placed root";
    EXPECT_NE(coins->GetComponent<Tracer>(), nullptr);
    // Additions join what the template has: one child of its own plus the entry's Icon.
    ASSERT_EQ(coins->children().size(), 2u);
    EXPECT_EQ(coins->children()[0]->name(), "Amount") << "the template's children come first";
    EXPECT_EQ(coins->children()[1]->name(), "Icon");

    engine::SceneObject* second = game->Find("Hud/Counter");
    ASSERT_NE(second, nullptr) << "the template's name where the entry gives none";
    EXPECT_EQ(second->transform().localPosition(), (engine::Vec2{1, 2}));
    EXPECT_EQ(second->GetComponent<Everything>()->label.Get(), game->Find("Hud/Counter/Amount")->GetComponent<Label>())
        << "each placement binds to its own objects";
    // Seen from the scene the path starts at the top level and uses the name given by the entry,
    // "Coins" and not "Counter".
    EXPECT_EQ(game->Find("Reader")->GetComponent<Everything>()->label.Get(),
              game->Find("Hud/Coins/Amount")->GetComponent<Label>())
        << "the scene reaches into a placed template by path";
}

// A broken placement costs only the template's part: the entry's name, components and children are
// still built, and so are its neighbours. Each of the four entries takes a different path: a
// template within a template, a missing file, a value that isn't a path, and a template that
// places itself.
TEST_F(SceneFileTest, TemplatesPlaceTemplatesAndABrokenPlacementIsReportedAndBuiltWithoutIt) {
    Write("Scenes/Splash.json", "[]");
    Write("Prefabs/Counter.json", kCounter);
    Write("Prefabs/Panel.json", R"({ "name": "Panel", "children": [ { "template": "Prefabs/Counter", "active": true } ] })");
    Write("Prefabs/Loop.json", R"({ "name": "Loop", "children": [ { "template": "Prefabs/Loop" } ] })");
    const std::string scene = Write("Scenes/Game.json", R"([
        { "template": "Prefabs/Panel" },
        { "template": "Prefabs/Missing", "name": "Lost", "components": [ { "type": "Tracer", "tag": "lost" } ] },
        { "template": 7, "name": "Odd" },
        { "template": "Prefabs/Loop" } ])");
    ASSERT_NE(world.scenes().LoadScene(0), nullptr);
    engine::LogCapture log;
    engine::Scene* game = world.scenes().LoadScene(1);
    ASSERT_NE(game, nullptr);

    engine::SceneObject* nested = game->Find("Panel/Counter");
    ASSERT_NE(nested, nullptr);
    // The template says inactive; the entry inside Panel overrides that with true.
    EXPECT_TRUE(nested->activeSelf());
    EXPECT_EQ(nested->GetComponent<Everything>()->label.Get(), game->Find("Panel/Counter/Amount")->GetComponent<Label>());

    EXPECT_TRUE(log.Contains("Resource not found: \"Prefabs/Missing\" (engine::ObjectTemplate)"));
    // A missing template gives two errors, one from the resource lookup and this one, which names
    // the file and the place that asked for it.
    EXPECT_TRUE(log.Contains(scene + ": a top-level object: template \"Prefabs/Missing\" did not load; placed without it"));
    ASSERT_NE(game->Find("Lost"), nullptr) << "the entry's own objects are still built";
    EXPECT_NE(game->Find("Lost")->GetComponent<Tracer>(), nullptr);
    EXPECT_TRUE(log.Contains(scene + ": a top-level object: \"template\" should be a resource path; placed without it"));
    EXPECT_NE(game->Find("Odd"), nullptr);
    EXPECT_TRUE(log.Contains("Resource \"Prefabs/Loop\" refers to itself"));
    // The outer Loop is built once. Its child asks for the template that is still being loaded,
    // which is refused, so the nesting ends there.
    EXPECT_NE(game->Find("Loop"), nullptr) << "a template that places itself stops at the first repeat";
}

}  // namespace
