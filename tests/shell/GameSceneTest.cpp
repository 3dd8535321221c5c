/*
 * Loads the game scene from the scene list and plays it from start-up to quitting, so that the
 * wiring between the scene and its components is tested too. A test stores the player's progress
 * first, because loading already runs the start-up wipe, then loads, then steps a few frames for
 * the room, HUD, music and analytics to settle. After that it acts through the singletons, taps on
 * objects found by path, or the Escape key, and checks what is shown, logged or stored.
 */
#include <algorithm>
#include <string>

#include "ShellFixture.h"
#include "app/SceneList.h"
#include "app/Script.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "core/save/TutorialFlags.h"
#include "core/wallet/Inventory.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/scene/Scene.h"
#include "engine/store/TimeSpan.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "progression/TutorialCheck.h"
#include "rooms/LoadedRoom.h"
#include "shell/CanvasManager.h"
#include "shell/GameInitializer.h"

namespace shell_test {
namespace {

// The game scene as the program loads it.
class GameScene : public ShellTest {
protected:
    engine::Scene* Load() {
        app::SceneList::Register(h.world().scenes());
        engine::Scene* scene = h.world().scenes().LoadScene(app::SceneList::kGame);
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    engine::SceneObject* Find(const std::string& path) {
        engine::SceneObject* found = h.world().scenes().ActiveScene()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    float HudAlpha() { return CanvasManager::instance->UpperGroup->alpha; }
    bool MusicPlaying() {
        h.StepSeconds(0.2);  // the intro goes on the audio clock a moment later
        // Goes through the recorded calls for a Play of the intro clip; other kinds of entry, or
        // other clips, do not count.
        for (const auto& entry : h.audio().journal()) {
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play && entry.clip == "MIRTHHOOFS_MUSIC_INTRO") return true;
        }
        return false;
    }
    void FinishTutorials() {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
    }
};

TEST_F(GameScene, LoadsWithEveryReferenceInPlace) {
    ASSERT_NE(Load(), nullptr);
    h.Step(2);
    // A log line at Warning or above fails the test, except the known one below; the levels rise
    // with severity, which the less-than check relies on.
    for (const auto& line : h.log().Lines()) {
        // Every Image's fill "type" meets the component's own "type" key: the scene cannot set it.
        if (line.text.find("field \"Image.type\"") != std::string::npos) continue;
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    }
    ASSERT_TRUE(PopUpManager::instance);
    ASSERT_TRUE(CanvasManager::instance);
    // The wardrobe with its pet picker and share offer, the more-games panel, the banners and the
    // code window included.
    EXPECT_EQ(PopUpManager::instance->popUps.size(), 16u);
    EXPECT_TRUE(PopUpManager::instance->rateMe);
    EXPECT_TRUE(CanvasManager::instance->Transition);
    EXPECT_TRUE(CanvasManager::instance->confirmation);
}

TEST_F(GameScene, ANewPlayerKeepsTheSettingsAndIsHandedToTheTutorialInRoomZero) {
    h.store().SetFloat("MUSIC_LEVEL", 0.4f);
    h.store().SetInt("SAVED_LANGUAGE", 34);
    h.store().SetInt("gold", 99);
    h.store().SetInt("LastRoom", 2);
    Load();
    // Checked before any frame is stepped: the wipe and the login stamp are part of the load
    // itself.
    EXPECT_EQ(h.store().GetFloat("MUSIC_LEVEL"), 0.4f);
    EXPECT_EQ(h.store().GetInt("SAVED_LANGUAGE"), 34);
    EXPECT_FALSE(h.store().HasKey("gold"));
    EXPECT_EQ(DateEvents::GetDate(GameInitializer::FirstLoginKey), h.trustedClock().Now());
    h.Step(3);
    EXPECT_EQ(LoadedRoom::ID(), 0);
    EXPECT_TRUE(Find("TutorialCheck/FirstStep")->activeSelf()) << "the first tutorial step started";
    EXPECT_EQ(HudAlpha(), 0) << "the tutorial plays without the HUD";
    EXPECT_TRUE(MusicPlaying());
    ASSERT_EQ(h.analytics().size(), 1u) << "only the tutorial's start";
    EXPECT_EQ(h.analytics()[0].name, "START");
}

TEST_F(GameScene, AReturningPlayerGetsTheLastRoomTheHudTheMusicAndTheReturnDay) {
    FinishTutorials();
    h.store().SetInt("Room_1", 1);
    h.store().SetInt("LastRoom", 1);
    h.store().SetInt("gold", 99);
    // Two days and three hours ago is 51 hours, which count as 2 whole days and so give
    // BackAtDay_2.
    DateEvents::UpdateDatePair(GameInitializer::FirstLoginKey,
                               h.trustedClock().Now() - engine::TimeSpan::FromHours(24 * 2 + 3));
    Load();
    h.Step(3);
    EXPECT_EQ(LoadedRoom::ID(), 1);
    EXPECT_EQ(HudAlpha(), 1);
    EXPECT_TRUE(MusicPlaying());
    ASSERT_EQ(h.analytics().size(), 1u);
    EXPECT_EQ(h.analytics()[0].name, "BackAtDay_2");
    EXPECT_EQ(h.store().GetInt(GameInitializer::DaysReturnKey), 2);
    EXPECT_EQ(h.store().GetInt("gold"), 99) << "nothing was wiped";
    EXPECT_FALSE(Find("TutorialCheck/FirstStep")->activeSelf());
}

TEST_F(GameScene, TheBackKeyOpensAndClosesTheQuitDialogAndAWindow) {
    FinishTutorials();
    Load();
    h.Step(3);
    engine::SceneObject* quit = Find("MainCanvas/ExitPopUp");
    PressEscape();
    EXPECT_TRUE(quit->activeSelf());
    EXPECT_TRUE(PopUpManager::instance->backRaycaster->raycastTarget);
    PressEscape();
    // Opening shows at once, but closing is given a moment, so time is stepped before the dialog
    // is checked.
    h.StepSeconds(0.3);
    EXPECT_FALSE(quit->activeSelf());
    EXPECT_FALSE(PopUpManager::instance->backRaycaster->raycastTarget);

    CanvasManager::instance->EnableStore();
    engine::SceneObject* store = Find("MainCanvas/Store");
    ASSERT_TRUE(store->activeSelf());
    PressEscape();
    h.StepSeconds(0.3);
    EXPECT_FALSE(store->activeSelf());
    EXPECT_FALSE(quit->activeSelf()) << "the press closed the store only";
}

TEST_F(GameScene, EscapeWithAQuestionOpenAnswersItNoAndNeverShowsTwoDialogs) {
    FinishTutorials();
    Load();
    h.Step(3);
    // The balance gives the exchange something to spend; if it is still 300 at the end, the
    // question was not answered Yes.
    Inventory::AddCoins(300);
    CanvasManager::instance->EnableStore();
    h.Step(2);
    ASSERT_TRUE(engine::EventSystem::Tap(*Find("MainCanvas/Store/CoinsToGems")));
    h.Step(1);
    engine::SceneObject* question = Find("MainCanvas/Confirmation/Dialog");
    engine::SceneObject* quit = Find("MainCanvas/ExitPopUp");
    ASSERT_TRUE(question->activeSelf());
    // Each press deals with one thing: the first answers the question, the second closes the
    // store, the third opens the quit dialog. The loop checks after each press that the question
    // and the quit dialog are not both shown.
    for (int press = 0; press < 3; ++press) {
        PressEscape();
        h.StepSeconds(0.3);
        EXPECT_FALSE(question->activeSelf() && quit->activeSelf()) << "press " << press;
    }
    EXPECT_FALSE(question->activeSelf());
    EXPECT_EQ(Inventory::GetCoinCount(), 300) << "the question was answered No";
    EXPECT_FALSE(Find("MainCanvas/Store")->activeSelf()) << "the second press closed the store";
    EXPECT_TRUE(quit->activeSelf()) << "the third offers to quit";
}

TEST_F(GameScene, TheDialogsAreDrawnAboveTheTutorialsBubbles) {
    Load();
    // A canvas draws its children in order, later ones on top.
    const auto& layers = Find("MainCanvas")->children();
    // Gives the place of a named child among the canvas children. A larger place is drawn later,
    // so the comparisons below demand that both dialogs come after the tutorial layer.
    const auto at = [&](const std::string& name) {
        const auto found = std::find_if(layers.begin(), layers.end(), [&](const auto& child) { return child->name() == name; });
        EXPECT_NE(found, layers.end()) << name;
        return found - layers.begin();
    };
    EXPECT_GT(at("ExitPopUp"), at("Tutorial"));
    EXPECT_GT(at("Confirmation"), at("Tutorial"));
}

TEST_F(GameScene, TheCountersFitTheLargestBalance) {
    FinishTutorials();
    // This is the largest 32-bit signed integer, 13 characters long with its separators, so no
    // other balance gives a counter more characters to show.
    h.store().SetInt("gold", 2147483647);
    h.store().SetInt("gems", 2147483647);
    Load();
    h.Step(3);
    for (const char* counter : {"MainCanvas/CurrencyGroup/Coins/Amount", "MainCanvas/CurrencyGroup/Gems/Amount"}) {
        auto* label = Find(counter)->GetComponent<engine::Label>();
        ASSERT_NE(label, nullptr) << counter;
        EXPECT_EQ(label->text(), "2,147,483,647") << counter;
        // The laid-out text is measured against the label's own rectangle, since text with the
        // right content could still overflow it.
        EXPECT_LE(label->layout().width, label->rectTransform()->rect().width) << counter;
        EXPECT_LE(label->layout().height(), label->rectTransform()->rect().height) << counter;
    }
}

TEST_F(GameScene, TheQuitDialogsYesEndsTheGame) {
    engine::RegisterAnimComponents();
    FinishTutorials();
    Load();
    h.Step(3);
    PressEscape();
    ASSERT_TRUE(Find("MainCanvas/ExitPopUp")->activeSelf());
    ASSERT_TRUE(engine::EventSystem::Tap(*Find("MainCanvas/ExitPopUp/Yes")));
    // The tap does not stop the process: the quit is recorded as a request on the world, which the
    // test can read while it goes on running.
    h.Step(2);
    EXPECT_TRUE(h.world().quitRequested());
}

TEST_F(GameScene, ARoomChangeRunsBehindTheSceneTransition) {
    FinishTutorials();
    h.store().SetInt("LastRoom", 1);
    h.store().SetInt("Room_1", 1);
    Load();
    h.Step(3);
    int calls = 0;
    // The call returns with the blocker already up, so taps are stopped from the first moment; the
    // load and the callback follow while time is stepped.
    CanvasManager::instance->CallCanvasLoadRoom(0, [&] { ++calls; });
    EXPECT_TRUE(Find("MainCanvas/TransitionBlocker")->activeSelf());
    h.StepSeconds(2.5);
    EXPECT_EQ(LoadedRoom::ID(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Find("MainCanvas/TransitionBlocker")->activeSelf());
    EXPECT_TRUE(h.log().Contains("FadeIn"));
    EXPECT_TRUE(h.log().Contains("FadeOut"));
}

TEST_F(GameScene, AScriptDrivesTheBackKey) {
    FinishTutorials();
    Load();
    // No frames are stepped by hand: the script runs three to let the scene settle, presses the
    // key, then runs one more before the dialog is checked.
    EXPECT_EQ(h.Run(app::Script::Parse("frames 3\nkey escape\nframes 1\n", "escape.script")), app::kExitSuccess);
    EXPECT_TRUE(Find("MainCanvas/ExitPopUp")->activeSelf());
}

}  // namespace
}  // namespace shell_test
