/*
 * Checks the chat box that types its text letter by letter, reacts to taps, and sizes and places
 * itself. The fixture builds one box around a fake chat controller and steps the world in fixed
 * frames of 0.05 s, so typing steps and tap delays come out as exact frame counts. Say() sets the
 * leading text, shows the box and starts typing; Tap() injects a whole tap and steps one frame.
 * Results are read from the label, the rectangles, the callbacks, the log and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/localisation/LanguageWizard.h"
#include "core/localisation/LocalisationRegistration.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AnimatedGameText.h"
#include "core/widgets/IChatHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistration.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "engine/assets/Resources.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

constexpr engine::Ticks kFrame = 50'000;  // 0.05 s: a 0.1 s typing step is two frames

// The tutorial's chat controller as the boxes see it.
class FakeChat : public engine::Component, public IChatHost {
public:
    showArrow ArrowShown() const override { return arrow; }
    engine::RectTransform* ChatArea() const override { return area.Get(); }
    // Grants one dismissal each time `dismissable` is set, then refuses, so a second tap can be
    // seen to do nothing.
    bool DismissMainChat() override {
        if (!dismissable) return false;
        dismissable = false;
        ++dismissed;
        return true;
    }
    void ChatPlaced(const AnimatedGameText&, const engine::RectTransform&) override {}
    void ChatHidden(const AnimatedGameText&) override {}

    showArrow arrow = showArrow::none;
    engine::Ref<engine::RectTransform> area;
    bool dismissable = false;
    int dismissed = 0;
};

// A chat box 500 x 200 with its label, continue arrow and tap blocker, over a store in memory and
// the recording audio back end, in English.
class ChatText : public ::testing::Test {
protected:
    ChatText() {
        engine::StaticState::ResetAll();
        // The services go in before any component is created, so the box and the sound manager
        // find them from the start.
        engine::Services::Install<engine::PrefStore>(std::make_shared<engine::MemoryPrefStore>());
        engine::Services::Install<engine::AudioSystem>(audio);
        engine::RegisterPresentation();
        RegisterLocalisationAssets();
        // The main font's pack: the boxes type in material 9.
        std::filesystem::create_directories(fonts / "TmProFonts" / "MainFont");
        // Ten entries, so index 9 is the last one and the only one with a setting of its own.
        std::ofstream(fonts / "TmProFonts" / "MainFont" / "MaterialPack.json")
            << R"({"type": "FontMaterialPack", "materials": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {"outlineWidth": 9}]})";
        engine::Resources::AddRoot(fonts.Path());
        LanguageWizard::SetLanguage(DeviceLanguage::English);
        // Runs the input frame inside the world's step. Tap() depends on this: it injects the
        // pointer and then steps.
        input = world.world.stages.input.Connect([] { engine::Input::BeginFrame(); });

        sound = world.Create("Sound")->AddComponent<SoundManager>();
        // The clip's name is what Pops() searches for in the journal, so the two must stay the
        // same.
        sound->Clips[static_cast<std::size_t>(eSoundClips::Pop_Open)] =
            std::make_shared<engine::AudioClip>("Pop_Open", std::vector<float>(2 * 441, 0.1f));

        engine::SceneObject* chatArea = world.Create("ChatArea");
        chat = chatArea->AddComponent<FakeChat>();
        chat->area = engine::RefTo(chatArea->AddComponent<engine::RectTransform>());
        chat->area->sizeDelta = {540, 960};
        // Boxes find the chat through this static pointer, so it is set before the box is built.
        IChatHost::current = chat->self<FakeChat>();

        engine::SceneObject* boxObject = world.Create("MainBox");
        // Kept inactive while it is put together, so the text component has its label, arrow and
        // blocker before Say() first activates it.
        boxObject->SetActive(false);
        box = boxObject->AddComponent<engine::RectTransform>();
        box->sizeDelta = {500, 200};
        engine::SceneObject* textObject = world.Create("Text", boxObject);
        text = textObject->AddComponent<engine::RectTransform>();
        text->sizeDelta = {400, 100};
        label = textObject->AddComponent<engine::Label>();
        label->fontSize = 20;
        arrow = world.Create("Arrow", boxObject);
        // Arrow and blocker start hidden, so finding them active later means the box turned them
        // on.
        arrow->SetActive(false);
        blocker = world.Create("Blocker");
        blocker->SetActive(false);

        speech = boxObject->AddComponent<AnimatedGameText>();
        speech->label = engine::RefTo(label);
        speech->Arrow = arrow->ref();
        speech->raycastBlocker = blocker->ref();
        speech->DelayTime = 0.1f;
        // The row's text goes after the leading text, so "ab c" ends up as "ab cd".
        speech->id = Game::rowIds::General_ShortDays;  // "d"
        Step();
    }
    ~ChatText() override {
        input.Disconnect();
        // Screen size, resource roots, services and static state belong to the whole process and
        // would otherwise carry over into the next test.
        engine::Screen::Inject(0, 0);
        engine::Resources::Reset();
        engine::Services::RemoveAll();
        engine::StaticState::ResetAll();
    }

    void Step(int frames = 1) { world.Step(frames, kFrame); }
    // Down and up are injected before a single step, so the tap falls within one frame. That step
    // also moves time on by 0.05 s, which the timed tests count in.
    void Tap() {
        engine::Input::InjectPointer(engine::PointerPhase::Down, {100, 100});
        engine::Input::InjectPointer(engine::PointerPhase::Up, {100, 100});
        Step();
    }
    // Shows the box with `before` ahead of the row's text and starts typing.
    void Say(std::string before, AnimatedGameText::Callback finished = {}, AnimatedGameText::Callback next = {}) {
        // The text is set and the box activated before the trigger, which starts typing with both
        // in place. Left out, `finished` and `next` are empty calls, which the box treats as
        // having none.
        speech->PreviousText = std::move(before);
        speech->object().SetActive(true);
        speech->TriggerAnimation(std::move(finished), std::move(next));
    }
    // Counts from the start of the test, so later checks see the running total.
    int Pops() const {
        int pops = 0;
        for (const auto& entry : audio->recording()->journal()) {
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play && entry.clip == "Pop_Open") ++pops;
        }
        return pops;
    }
    float BoxHeight() const { return box->rect().height; }

    test::TempFolder fonts;
    engine::LogCapture log;
    std::shared_ptr<engine::AudioSystem> audio = engine::AudioSystem::OpenRecording();
    test::TestWorld world;
    engine::Connection input;
    SoundManager* sound = nullptr;
    FakeChat* chat = nullptr;
    engine::RectTransform* box = nullptr;
    engine::RectTransform* text = nullptr;
    engine::Label* label = nullptr;
    engine::SceneObject* arrow = nullptr;
    engine::SceneObject* blocker = nullptr;
    AnimatedGameText* speech = nullptr;
};

TEST_F(ChatText, TypesACharacterPerStepWithABlankArrivingAlongWithTheNextCharacter) {
    Say("ab c");
    // Both are set by the trigger itself, before any frame has run.
    EXPECT_TRUE(AnimatedGameText::noTap);
    EXPECT_TRUE(blocker->activeSelf());
    std::vector<int> shown;
    // Four visible stages of two frames each make eight; the ninth frame lifts the limit.
    for (int frame = 0; frame < 9; ++frame) {
        Step();
        shown.push_back(label->maxVisibleCharacters);
    }
    // Empty, "a", "ab " (never "ab" for a step), "ab c", each 0.1 s, then the whole text.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 3, 3, 4, 4, INT_MAX}));
    EXPECT_EQ(label->text(), "ab cd");
    ASSERT_NE(label->fontMaterial, nullptr);
    // Compares pointers: the label must use the pack's own material, not a copy with equal values.
    EXPECT_EQ(label->fontMaterial, LanguageWizard::MaterialPack()->GetMaterial(9));
    EXPECT_FALSE(AnimatedGameText::noTap);
    EXPECT_FALSE(speech->typing());
    EXPECT_FALSE(blocker->activeSelf());  // no finished call: the box lets taps through again
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{});
}

TEST_F(ChatText, ATapCompletesTheTextAndOnlyATapHalfASecondLaterContinues) {
    int finished = 0, continued = 0;
    Say("Hello there, ", [&] { ++finished; }, [&] { ++continued; });
    // The arrow shows as soon as typing starts, because a continue call was given.
    EXPECT_TRUE(arrow->activeSelf());
    // 0.15 s is enough for a letter or so, so the tap lands in mid-text.
    Step(3);
    Tap();
    EXPECT_EQ(label->maxVisibleCharacters, INT_MAX);
    EXPECT_FALSE(AnimatedGameText::noTap);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(Pops(), 1);
    EXPECT_TRUE(blocker->activeSelf());  // what follows is the finished call's business

    Step(5);
    Tap();  // 0.3 s later
    // Too early: five frames and the tap's own make 6 x 0.05 = 0.3 s, short of the half second.
    EXPECT_EQ(continued, 0);
    Step(5);
    Tap();  // 0.6 s later
    // The refused tap does not restart the wait, as this one comes only 0.3 s after it.
    EXPECT_EQ(continued, 1);
    // One sound for completing the text and one for continuing; the tap that came too early made
    // none.
    EXPECT_EQ(Pops(), 2);
    Tap();  // the continue call stays until a new text replaces it
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(ChatText, WithoutAContinueCallALateTapDismissesTheMainChatOnlyWhenTheTutorialAllows) {
    Say("Hi ");
    EXPECT_FALSE(arrow->activeSelf());
    // "Hi d" needs four stages of two frames and completes on the ninth. The other 11 frames are
    // 0.55 s, so the half-second wait is over as well.
    Step(20);
    ASSERT_FALSE(speech->typing());
    Tap();
    EXPECT_EQ(chat->dismissed, 0);
    chat->dismissable = true;
    Tap();
    // The chat has withdrawn its permission after the first dismissal, so this tap changes
    // nothing.
    Tap();
    EXPECT_EQ(chat->dismissed, 1);
    EXPECT_FALSE(chat->dismissable);
    // Unlike continuing, dismissing the main chat plays no pop.
    EXPECT_EQ(Pops(), 0);
}

TEST_F(ChatText, TheBoxFitsTheTextBetweenItsLimits) {
    std::string longText;
    for (int i = 0; i < 150; ++i) longText += "words ";
    struct Case {
        std::string text;
        bool withArrow;
        float boxHeight;
        float labelHeight;
    };
    // The box stays between 125 and 650 high. The label gets 80 less, 125 - 80 = 45 and 650 - 80 =
    // 570, and the arrow takes another 80 off: 490. The empty case still shows the row's "d", and
    // 150 words make 900 characters, far past the upper limit.
    for (const Case& c : {Case{"", false, 125, 45}, Case{longText, true, 650, 490},
                          Case{longText, false, 650, 570}}) {
        if (c.withArrow) {
            Say(c.text, {}, [] {});
        } else {
            Say(c.text);
        }
        Step();
        EXPECT_FLOAT_EQ(BoxHeight(), c.boxHeight) << c.text.size() << " " << c.withArrow;
        EXPECT_FLOAT_EQ(text->rect().height, c.labelHeight) << c.text.size() << " " << c.withArrow;
        EXPECT_FLOAT_EQ(box->rect().width, 500);
        speech->object().SetActive(false);
    }
}

TEST_F(ChatText, ATapThatFinishesANewTextAtOnceStillFitsTheBoxToIt) {
    Say("");
    Step();
    ASSERT_FLOAT_EQ(BoxHeight(), 125);
    std::string longText;
    for (int i = 0; i < 150; ++i) longText += "words ";
    // The box is already active and still 125 high from the short text, so a skipped fit would
    // leave that old height behind.
    Say(longText);
    // The tap completes the text in the first frame after the trigger, so the fit can't depend on
    // a typing step having run.
    Tap();  // the same tap that brought the text up, before its first letter
    EXPECT_FLOAT_EQ(BoxHeight(), 650);
    EXPECT_FLOAT_EQ(text->rect().height, 570);
}

TEST_F(ChatText, TheBoxIsPlacedByTheArrowTheChatShowedLast) {
    struct Case {
        showArrow arrow;
        engine::Vec2 position;
    };
    // `other` lands where `none` does, and the two bottom arrows mirror each other, 65 to either
    // side. The text is just "d" each time, so the box has its smallest height and only the arrow
    // decides the position.
    for (const Case c : {Case{showArrow::none, {0, -1262.5f}}, Case{showArrow::other, {0, -1262.5f}},
                         Case{showArrow::top, {0, -887.5f}}, Case{showArrow::bottomRight, {65, -1977.5f}},
                         Case{showArrow::bottomLeft, {-65, -1977.5f}}}) {
        chat->arrow = c.arrow;
        Say("");
        Step();
        EXPECT_EQ(box->anchoredPosition, c.position) << static_cast<int>(c.arrow);
        speech->object().SetActive(false);
    }
}

TEST_F(ChatText, ABoxInTheBottomOfTheChatAreaFollowsTheScreensShape) {
    struct Case {
        int screenHeight;
        std::string line;
        engine::Vec2 size;
        engine::Vec2 position;
    };
    chat->arrow = showArrow::topBoxInBottom;
    // With this arrow the box takes a fixed size from the screen instead of fitting its text. At
    // 540 wide, a height of 960 gives 240 x 350 and 1200 gives 460 x 450. The two spaces in "Not
    // Narrow" are part of the logged line.
    for (const Case& c : {Case{960, "Not  Narrow", {240, 350}, {0, -335}}, Case{1200, "Narrow", {460, 450}, {0, -655}}}) {
        engine::Screen::Inject(540, c.screenHeight);
        // Cleared for each case, so the line found below can't be one left by the case before.
        log.Clear();
        Say("");
        Step();
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        EXPECT_EQ(box->rect().size(), c.size) << c.line;
        EXPECT_EQ(box->anchoredPosition, c.position) << c.line;
        // The label keeps the same margin of 80: 350 - 80 = 270 and 450 - 80 = 370.
        EXPECT_FLOAT_EQ(text->rect().height, c.size.y - 80) << c.line;
        speech->object().SetActive(false);
    }
}

// The pet must not stay deaf to taps because a box went away in mid-text.
TEST_F(ChatText, ABoxDisabledWhileItTypesClearsNoTap) {
    Say("A long line to type ");
    Step(3);
    // Makes sure the box is still typing; after a finished text the checks below would pass
    // without proving anything.
    ASSERT_TRUE(AnimatedGameText::noTap);
    speech->object().SetActive(false);
    EXPECT_FALSE(AnimatedGameText::noTap);
    EXPECT_FALSE(speech->typing());
}

TEST_F(ChatText, AnotherBoxGoingAwayLeavesATypingBoxsNoTap) {
    // A second box that has typed nothing. noTap is static and shared by all boxes, so disabling
    // this one must not clear what the typing box has set.
    engine::SceneObject* upper = world.Create("UpperBox");
    auto* idle = upper->AddComponent<AnimatedGameText>();
    (void)idle;
    Step();
    Say("A long line to type ");
    Step(2);
    upper->SetActive(false);
    EXPECT_TRUE(AnimatedGameText::noTap);
}

TEST_F(ChatText, ANewTextReplacesARunningOneAtOnce) {
    int firstFinished = 0, secondFinished = 0;
    Say("A long line to type ", [&] { ++firstFinished; });
    Step(3);
    speech->PreviousText = "x";
    // Triggers again without hiding the box first, so the new text has to take over from typing
    // that is still running.
    speech->TriggerAnimation([&] { ++secondFinished; }, {});
    Step(20);
    EXPECT_EQ(label->text(), "xd");
    // The replaced text's finished call is dropped, not made early at the takeover.
    EXPECT_EQ(firstFinished, 0);
    EXPECT_EQ(secondFinished, 1);
}

}  // namespace
