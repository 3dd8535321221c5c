#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/shell/boot/SplashFixture.h"

namespace {

using Boot = boot_test::SplashFixture;

// Every object below the scene's top level, depth first.
std::vector<engine::Ref<engine::SceneObject>> AllObjects(const engine::Scene& scene) {
    std::vector<engine::Ref<engine::SceneObject>> all;
    std::vector<engine::SceneObject*> open;
    for (const auto& root : scene.roots()) open.push_back(root.get());
    while (!open.empty()) {
        engine::SceneObject* object = open.back();
        open.pop_back();
        all.push_back(object->ref());
        for (const auto& child : object->children()) open.push_back(child.get());
    }
    return all;
}

TEST_F(Boot, TheProgramBootsFromTheSplashIntoTheOneGameScene) {
    engine::Scene* splash = h.LoadProgramScenes();
    ASSERT_NE(splash, nullptr);
    const auto splashObjects = AllObjects(*splash);
    ASSERT_FALSE(splashObjects.empty());

    h.StepSeconds(4);

    auto& scenes = h.world().scenes();
    engine::Scene* game = scenes.GetSceneByBuildIndex(app::SceneList::kGame);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(scenes.ActiveScene(), game);
    EXPECT_EQ(game->name(), "Scenes/Game");
    EXPECT_EQ(scenes.SceneCount(), 1u);  // the splash merged into it
    EXPECT_FALSE(game->roots().empty());
    for (const auto& root : game->roots()) {
        EXPECT_TRUE(root->live()) << root->name();
        EXPECT_NE(root->name(), "Splash");
    }
    for (const auto& object : splashObjects) EXPECT_FALSE(object) << "a splash object outlived the boot";
    // Every Image still reads the component's own "type" key as its image type and warns: that one
    // is the engine's. Anything else about the splash file is a fault in it.
    for (const auto& line : h.log().Lines()) {
        if (line.text.find("Splash.json") == std::string::npos) continue;
        EXPECT_NE(line.text.find("field \"Image.type\""), std::string::npos) << line.text;
    }
}

}  // namespace
