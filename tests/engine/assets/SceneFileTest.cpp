#include "AssetFixture.h"
#include "engine/assets/SceneFile.h"

using namespace assets_test;
using engine::SceneFile;
using Lines = std::vector<std::string>;

namespace {

class SceneFileTest : public AssetTest {
protected:
    SceneFileTest() {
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
    engine::LogCapture log;
    engine::Scene* game = world.scenes().LoadScene(1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(game->name(), "Game");
    ASSERT_EQ(game->roots().size(), 2u);
    EXPECT_EQ(game->roots()[0]->name(), "Managers");
    EXPECT_EQ(game->Find("Managers")->GetComponent<Everything>()->label.Get(),
              game->Find("Canvas/HUD/Coins")->GetComponent<Label>())
        << "references reach across the top level";
    EXPECT_EQ(Journal(), (Lines{"logo:Awake", "logo:OnEnable", "managers:Awake", "managers:OnEnable", "coins:Awake",
                                "coins:OnEnable"}));
    Journal().clear();
    world.StepFrame(test::kFrameTicks);
    EXPECT_EQ(Journal(), (Lines{"managers:Start", "coins:Start"}));
}

TEST_F(SceneFileTest, AMissingOrMalformedSceneFileFailsTheLoad) {
    Write("Scenes/Splash.json", R"({ "name": "NotAList" })");
    engine::LogCapture log;
    EXPECT_EQ(world.scenes().LoadScene(0), nullptr);
    EXPECT_TRUE(log.ContainsPart("Splash.json: not a scene file (a scene is a list of objects)"));
    EXPECT_EQ(world.scenes().LoadScene(1), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: \"Scenes/Game\" (engine::SceneFile)"));
    EXPECT_TRUE(log.Contains("The scene \"Game\" could not be loaded"));
}

}  // namespace
