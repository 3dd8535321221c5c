// A new player on the program's scenes: the comic and the first bubble, the first trip by the
// script the program runs, the tutorial finished by its find, and a second start that keeps it all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ExitStatus.h"
#include "app/SceneList.h"
#include "app/Script.h"
#include "core/save/TutorialFlags.h"
#include "core/widgets/AnimatedGameText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/ChatUI.h"
#include "rooms/LoadedRoom.h"
#include "shell/CanvasManager.h"
#include "shell/GameInitializer.h"
#include "support/Harness.h"

namespace {

class TutorialFirstRun : public ::testing::Test {
protected:
    engine::SceneObject* Find(const std::string& path) {
        engine::Scene* scene = h.world().scenes().ActiveScene();
        return scene ? scene->Find(path) : nullptr;
    }
    bool InGame() {
        engine::Scene* scene = h.world().scenes().ActiveScene();
        return scene && scene->name() == "Scenes/Game" && LoadedRoom::ID() >= 0;
    }
    int Events(const std::string& name) {
        int count = 0;
        for (const auto& event : h.analytics()) count += event.name == name ? 1 : 0;
        return count;
    }
    bool HudShown() { return CanvasManager::instance && CanvasManager::instance->UpperGroup->alpha == 1; }

    test::Harness h;
};

TEST_F(TutorialFirstRun, ANewPlayerReadsTheComicPlaysTheFirstTripAndKeepsItAtTheNextStart) {
    ASSERT_NE(h.LoadProgramScenes(), nullptr);
    for (int frame = 0; frame < 600 && !InGame(); ++frame) h.Step();
    ASSERT_TRUE(InGame());
    h.StepSeconds(1);
    EXPECT_NE(Find("MainCanvas/ComicParent/Comic"), nullptr) << "the comic opens first";
    ASSERT_TRUE(ChatUI::instance);
    const AnimatedGameText& bubble = *ChatUI::instance->chats[0];
    EXPECT_TRUE(bubble.object().activeSelf());
    EXPECT_EQ(bubble.id, Game::rowIds::Tutorial_4) << "the room's countdown at load is no return";
    EXPECT_EQ(Events("START"), 1);
    EXPECT_FALSE(HudShown());

    // The program's script, up to its quit: the game goes on to its next start here.
    app::Script firstTrip = app::Script::Load(MIRTH_FIRST_TRIPS);
    ASSERT_TRUE(firstTrip.ok()) << firstTrip.error;
    ASSERT_EQ(firstTrip.commands.back().kind, app::ScriptCommand::Kind::Quit);
    firstTrip.commands.pop_back();
    ASSERT_EQ(h.Run(firstTrip), app::kExitSuccess) << h.Printed();
    EXPECT_EQ(Find("MainCanvas/ComicParent/Comic"), nullptr);
    EXPECT_TRUE(TutorialFlags::TutorialFinished());
    EXPECT_TRUE(HudShown());
    const int item = h.store().GetInt("ItemAtRoom_0");
    const std::string itemKey = "Room_" + std::to_string(item) + "Item_0";
    ASSERT_EQ(h.store().GetInt(itemKey), 1);

    // The next start: the game scene comes up again on the same store, as a new process would.
    GameInitializer::GameOnPlay = false;
    h.world().scenes().LoadScene(app::SceneList::kGame);
    h.StepSeconds(1);
    EXPECT_EQ(h.store().GetInt(itemKey), 1);
    EXPECT_EQ(h.store().GetInt("TravelTimes"), 1);
    EXPECT_EQ(LoadedRoom::ID(), 0);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Find("MainCanvas/ComicParent/Comic"), nullptr);
    EXPECT_EQ(Events("START"), 1);
    for (const auto& line : h.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
