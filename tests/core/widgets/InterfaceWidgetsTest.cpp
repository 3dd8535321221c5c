/*
 * Tests the small interface widgets one by one: the album log, delayed hints, picture changers,
 * tap animators, the frame strip and the screen-size scaler. Objects come either from JSON,
 * through Make, when the scene names and bindings matter, or from Asleep, when fields must be
 * filled before the component first runs. Tests then step the world by whole frames, counted as 60
 * to the second, or click a handler directly. They read the outcome from sprite names, scales,
 * active states and the captured warnings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/ChangeWidthIfIphoneX.h"
#include "core/widgets/MoveBtnsIphoneX.h"
#include "core/widgets/OnHoldChangeSprite.h"
#include "core/widgets/OnTapAnimator.h"
#include "core/widgets/OnTapChangeSprite.h"
#include "core/widgets/ScreenScaler.h"
#include "core/widgets/SetRandomSpriteFromList.h"
#include "core/widgets/SpriteSwaper.h"
#include "core/widgets/TapTapNow.h"
#include "core/widgets/ToggleImagesInTime.h"
#include "core/widgets/UILogScroll.h"
#include "core/widgets/WidgetRegistration.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRegistration.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// Makes new sprites on each call, named by their index. Two calls give different objects with
// equal names, which is why the tests compare names and not pointers.
std::vector<std::shared_ptr<engine::Sprite>> Pictures(int count) {
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int i = 0; i < count; ++i) {
        pictures.push_back(std::make_shared<engine::Sprite>());
        pictures.back()->name = "picture" + std::to_string(i);
    }
    return pictures;
}

// A missing sprite becomes "none", so a widget that set nothing fails with a readable mismatch in
// place of a null dereference.
std::string NameOf(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->name : "none"; }

class InterfaceWidgets : public ::testing::Test {
protected:
    // Registration comes before a test loads JSON, because the scene data names its components by
    // type. The folder is still empty here; each test writes its own files into it.
    InterfaceWidgets() {
        engine::StaticState::ResetAll();
        engine::RegisterPresentation();
        engine::RegisterAnimComponents();
        RegisterWidgetComponents();
        engine::Resources::AddRoot(folder.Path());
    }
    ~InterfaceWidgets() override {
        // Puts the screen size back to zero, so that the size injected by the scaling test does
        // not carry over into the next one.
        engine::Screen::Inject(0, 0);
        engine::Resources::Reset();
        engine::StaticState::ResetAll();
    }
    // Writes the JSON under the given name and loads it back by that name. A failed load is
    // reported here but does not stop the test, so the result can still be null.
    engine::SceneObject* Make(const std::string& name, const std::string& json) {
        std::ofstream(folder / (name + ".json")) << json;
        engine::SceneObject* made = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>(name));
        EXPECT_NE(made, nullptr) << name;
        return made;
    }
    // An object that is not yet awake, for fields a test sets before the engine calls it.
    engine::SceneObject* Asleep(const char* name) {
        // The object is made active, so it is switched off before a component is added. Components
        // added afterwards wait for SetActive(true), which is when they see the fields the test
        // has set.
        engine::SceneObject* object = world.Create(name);
        object->SetActive(false);
        return object;
    }
    // Calls the handler directly with a default event, so neither a canvas nor a pointer position
    // plays a part.
    void Click(engine::IPointerClickHandler& target) {
        engine::PointerEventData click;
        target.OnPointerClick(click);
    }

    // The world is declared last and so destroyed first, while the log it writes to and the folder
    // of its templates still exist.
    test::TempFolder folder;
    engine::LogCapture log;
    test::TestWorld world;
};

// The album's log: lines are made as far as they are asked for and report their place when tapped.
TEST_F(InterfaceWidgets, TheLogGrowsToTheLineAskedForAndReportsATappedLinesPlace) {
    // The line template must be on disk before the first GetNode, which is what makes lines from
    // it. Its scale of 3 is there so that the check for a scale of 1 proves the log resets it.
    std::ofstream(folder / "LogLine.json") << R"({ "name": "LogLine", "scale": [3, 3], "components": [ { "type": "UILogNode",
        "nameLabel": "#Name:Label", "ItemRenderer": "#Picture:Image" } ],
      "children": [ { "name": "Name", "components": [ { "type": "Label" } ] },
                    { "name": "Picture", "components": [ { "type": "Image" } ] } ] })";
    engine::SceneObject* album = Make("Album", R"({ "name": "Album", "components": [ { "type": "UILogScroll",
        "LogNodeTemplate": "LogLine", "Content": "#Content" } ], "children": [ { "name": "Content" } ] })");
    // Inside this test the name log means the scroll and hides the fixture's log capture.
    auto* log = album->GetComponent<UILogScroll>();
    std::vector<int> selected;
    auto connection = log->ScrollNodeSelected.Connect([&](int id) { selected.push_back(id); });

    UILogNode* fourth = log->GetNode(3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(log->GetNodeCount(), 4);
    for (int i = 0; i < 4; ++i) {
        UILogNode* node = log->GetNode(i);
        EXPECT_EQ(node->ChildId, i);
        EXPECT_EQ(node->object().parent(), album->Find("Content"));
        EXPECT_EQ(node->object().transform().localScale(), (engine::Vec2{1, 1}));
    }
    EXPECT_EQ(log->GetNode(1)->ChildId, 1);
    EXPECT_EQ(log->GetNodeCount(), 4) << "asking again makes nothing";
    // A negative place gives null and makes no line.
    EXPECT_EQ(log->GetNode(-1), nullptr);

    engine::AnimationHooks::Send(log->GetNode(2)->object(), {.function = "OnTap"});
    EXPECT_EQ(selected, std::vector<int>{2});

    fourth->SetName("Teapot");
    fourth->SetSprite(Pictures(1)[0]);
    EXPECT_EQ(fourth->nameLabel->text(), "Teapot");
    EXPECT_EQ(NameOf(fourth->ItemRenderer->sprite), "picture0");
    fourth->SetActive(false);
    EXPECT_FALSE(fourth->object().activeSelf());
}

TEST_F(InterfaceWidgets, ALogWithoutALineTemplateWarnsOnceAndMakesNothing) {
    auto* scroll = world.Create("Album")->AddComponent<UILogScroll>();
    // Asks twice and expects a single warning, since the comparison below is with the full list of
    // warnings.
    EXPECT_EQ(scroll->GetNode(2), nullptr);
    EXPECT_EQ(scroll->GetNode(0), nullptr);
    EXPECT_EQ(scroll->GetNodeCount(), 0);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"UILogScroll on Album: cannot make a line (no template)"}));
}

TEST_F(InterfaceWidgets, AHintShowsAfterItsDelayOfGameTimeAndStaysShown) {
    engine::SceneObject* hint = world.Create("Hint");
    hint->SetActive(false);
    engine::SceneObject* holder = Asleep("Holder");
    auto* later = holder->AddComponent<TapTapNow>();
    later->timeToStart = 1;
    later->toShow = hint->ref();
    holder->SetActive(true);
    // 50 frames are about 0.83 s, short of the one-second delay; the next 15 bring the total to
    // 65, about 1.08 s.
    world.Step(50);
    EXPECT_FALSE(hint->activeSelf());
    world.Step(15);
    EXPECT_TRUE(hint->activeSelf());
    // Switching the holder off must not take the hint back.
    holder->SetActive(false);
    EXPECT_TRUE(hint->activeSelf());
}

TEST_F(InterfaceWidgets, FlippingPicturesGoesOnWhereItStoppedWhenShownAgain) {
    engine::SceneObject* flipper = Asleep("Flipper");
    auto* image = flipper->AddComponent<engine::Image>();
    auto* toggle = flipper->AddComponent<ToggleImagesInTime>();
    toggle->images = Pictures(3);
    flipper->SetActive(true);
    // The first picture is set as the object wakes, before a frame has run.
    EXPECT_EQ(NameOf(image->sprite), "picture0");
    world.Step(31);  // past 0.5 s
    EXPECT_EQ(NameOf(image->sprite), "picture1");
    flipper->SetActive(false);
    // A whole second passes while hidden, enough for two flips, yet the picture must still be the
    // one it stopped at. It then takes another full half second to reach the next.
    world.Step(60);
    flipper->SetActive(true);
    EXPECT_EQ(NameOf(image->sprite), "picture1");
    world.Step(31);
    EXPECT_EQ(NameOf(image->sprite), "picture2");
    // With three pictures the one after index 2 is index 0 again.
    world.Step(31);
    EXPECT_EQ(NameOf(image->sprite), "picture0");
}

TEST_F(InterfaceWidgets, AHeldSpriteShowsItsHoldPictureUntilLetGo) {
    engine::SceneObject* lamp = Asleep("Lamp");
    auto* renderer = lamp->AddComponent<engine::SpriteRenderer>();
    auto* hold = lamp->AddComponent<OnHoldChangeSprite>();
    const auto pictures = Pictures(2);
    // The references and pictures are filled in before waking, because the idle picture is shown
    // at that moment.
    hold->spRenderer = engine::RefTo(renderer);
    hold->idle = pictures[0];
    hold->hold = pictures[1];
    lamp->SetActive(true);
    EXPECT_EQ(NameOf(renderer->sprite), "picture0");
    // Despite its name this call is no query: it tells the component whether the sprite is being
    // held, and the picture changes at once.
    hold->isHolding(true);
    EXPECT_EQ(NameOf(renderer->sprite), "picture1");
    hold->isHolding(false);
    EXPECT_EQ(NameOf(renderer->sprite), "picture0");
}

// With three steps the taps play OnTap, OnTap2, OnTap3, OnTap; taps within the rest are ignored.
TEST_F(InterfaceWidgets, TapsPlayTheStepsInTurnWithARestBetweenThem) {
    // Each event is wired to a DisableGO on its own child, so a fired event can be read as that
    // child having gone inactive.
    engine::SceneObject* bell = Make("Bell", R"({ "name": "Bell", "components": [
        { "type": "Animator" },
        { "type": "OnTapAnimator", "totalSteps": 3, "waitBetweenTaps": 2,
          "TapEvent": [ { "target": "#Tapped", "method": "DisableThisGO" } ],
          "TapEventOn": [ { "target": "#On", "method": "DisableThisGO" } ],
          "TapEventOff": [ { "target": "#Off", "method": "DisableThisGO" } ] } ],
      "children": [ { "name": "Tapped", "components": [ { "type": "DisableGO" } ] },
                    { "name": "On", "components": [ { "type": "DisableGO" } ] },
                    { "name": "Off", "components": [ { "type": "DisableGO" } ] } ] })");
    // The four states share one still clip, because the test looks at nothing but the name of the
    // state being played.
    auto controller = engine::AnimatorController::Parse(R"({ "clips": [ { "name": "still", "length": 1 } ],
        "layers": [ { "default": "Idle", "states": [ { "name": "Idle", "clip": "still" }, { "name": "OnTap", "clip": "still" },
          { "name": "OnTap2", "clip": "still" }, { "name": "OnTap3", "clip": "still" } ] } ] })", "Bell");
    auto* animator = bell->GetComponent<engine::Animator>();
    animator->SetController(controller);
    auto* tapper = bell->GetComponent<OnTapAnimator>();
    world.Step();

    struct Tap {
        float after;  // seconds since the last one
        const char* state;
        bool on, off;
    };
    // The taps fall at 0, 1, 2.5, 5 and 7.5 s. The one at 1 s is inside the two-second rest and is
    // dropped. The one at 2.5 s counts although it comes 1.5 s after the dropped tap, so the rest
    // is measured from the last tap that was accepted. TapEventOn fires on the first two steps and
    // TapEventOff on the third, the last of the cycle.
    const Tap taps[] = {{0, "OnTap", true, false},   {1, "OnTap", false, false},  // within the rest
                        {1.5f, "OnTap2", true, false}, {2.5f, "OnTap3", false, true},
                        {2.5f, "OnTap", true, false}};
    for (const Tap& tap : taps) {
        world.Step(static_cast<int>(tap.after * 60));
        // Shown again before each tap, so that an event fired by an earlier tap is not mistaken
        // for one fired by this one.
        for (const char* name : {"Tapped", "On", "Off"}) bell->Find(name)->SetActive(true);
        Click(*tapper);
        EXPECT_EQ(animator->CurrentStateName(), tap.state) << tap.after;
        EXPECT_EQ(!bell->Find("On")->activeSelf(), tap.on) << tap.state;
        EXPECT_EQ(!bell->Find("Off")->activeSelf(), tap.off) << tap.state;
    }
    // Four of the five taps were accepted. The count runs on past totalSteps and does not go back
    // to zero, while the state played starts again from OnTap.
    EXPECT_EQ(tapper->step, 4);
}

TEST_F(InterfaceWidgets, AOnceTapperGoesAfterItsFirstTapAndItsObjectStays) {
    engine::SceneObject* sign = world.Create("Sign");
    sign->AddComponent<engine::Animator>();
    engine::SceneObject* asleep = Asleep("Box");
    asleep->AddComponent<engine::Animator>();
    auto* tapper = asleep->AddComponent<OnTapAnimator>();
    // Set while the object is asleep, so the component already has it when it wakes. The lookup
    // after the step shows that the tapper alone was removed.
    tapper->OnceTapper = true;
    asleep->SetActive(true);
    Click(*tapper);
    world.Step();
    EXPECT_EQ(asleep->GetComponent<OnTapAnimator>(), nullptr);
    EXPECT_TRUE(asleep->live());
}

TEST_F(InterfaceWidgets, ATappedSpriteMovesToItsNextPictureBouncesAndIgnoresASecondTapWithinAQuarterSecond) {
    engine::SceneObject* flower = Asleep("Flower");
    auto* renderer = flower->AddComponent<engine::SpriteRenderer>();
    auto* bounce = flower->AddComponent<ScaleTweener>();
    // The curve is flat at 0.5, so the bounced scale is 1.5 whichever moment of its 0.1 s is read,
    // and the test can compare it exactly.
    bounce->tweener.mCurve = engine::Curve({{0, 0.5f}, {0.1f, 0.5f}});
    auto* change = flower->AddComponent<OnTapChangeSprite>();
    change->allSprites = Pictures(3);
    flower->SetActive(true);
    world.Step();

    Click(*change);
    EXPECT_EQ(NameOf(renderer->sprite), "picture1") << "the first tap shows entry 1";
    EXPECT_EQ(flower->transform().localScale(), (engine::Vec2{1.5f, 1.5f})) << "the bounce plays";
    // Ten frames are about 0.17 s, inside the quarter second, so the second tap is ignored. Ten
    // more make 0.33 s since the first tap but only 0.17 s since the ignored one, so the third tap
    // counting shows that an ignored tap does not restart the wait.
    world.Step(10);
    Click(*change);
    EXPECT_EQ(NameOf(renderer->sprite), "picture1") << "within 0.25 s";
    world.Step(10);
    Click(*change);
    EXPECT_EQ(NameOf(renderer->sprite), "picture2");
    // After entry 2, the last of the three, the next accepted tap wraps round to entry 0.
    world.Step(20);
    Click(*change);
    EXPECT_EQ(NameOf(renderer->sprite), "picture0");
}

// Required arrays and references that the scene data leaves empty: one warning each, and the
// component does nothing.
TEST_F(InterfaceWidgets, EmptyPictureListsAndMissingAnimatorsWarnOnceAndDoNothing) {
    engine::SceneObject* kit = Make("Empty", R"({ "name": "Empty", "children": [
        { "name": "Flipper", "components": [ { "type": "Image" }, { "type": "ToggleImagesInTime" } ] },
        { "name": "Flower", "components": [ { "type": "SpriteRenderer" }, { "type": "OnTapChangeSprite" } ] },
        { "name": "Rock", "components": [ { "type": "SpriteRenderer" }, { "type": "SetRandomSpriteFromList" } ] },
        { "name": "Bell", "components": [ { "type": "OnTapAnimator" } ] },
        { "name": "Strip", "components": [ { "type": "SpriteRenderer" },
            { "type": "SpriteSwaper", "mRenderer": "#Strip:SpriteRenderer" } ] } ] })");
    world.Step();
    // Hiding and showing the flipper, clicking the flower and the bell, and calling the strip
    // twice give each of them a chance to warn again.
    kit->Find("Flipper")->SetActive(false);
    kit->Find("Flipper")->SetActive(true);
    Click(*kit->Find("Flower")->GetComponent<OnTapChangeSprite>());
    Click(*kit->Find("Bell")->GetComponent<OnTapAnimator>());
    auto* strip = kit->Find("Strip")->GetComponent<SpriteSwaper>();
    strip->TriggerAnimation({}, 0.1f, 1);
    strip->TriggerNewFrame();
    world.Step(10);
    // The whole list is compared, in order, so a repeated warning fails the test just as a missing
    // one does.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "ToggleImagesInTime on Flipper: no images to flip; it stays still",
                  "OnTapChangeSprite on Flower: no allSprites to change; taps do nothing",
                  "SetRandomSpriteFromList on Rock: no spList to pick for",
                  "OnTapAnimator on Bell: no animator; taps do nothing",
                  "SpriteSwaper on \"Strip\" has no frames to play; it stays still",
              }));
    // The bell has no picture and is left out. The flipper shows its picture on an Image where the
    // others use a SpriteRenderer, hence the two ways of reading it.
    for (const char* name : {"Flipper", "Flower", "Rock", "Strip"}) {
        engine::SceneObject* object = kit->Find(name);
        const std::shared_ptr<engine::Sprite> shown = object->GetComponent<engine::SpriteRenderer>()
                                                          ? object->GetComponent<engine::SpriteRenderer>()->sprite
                                                          : object->GetComponent<engine::Image>()->sprite;
        EXPECT_EQ(shown, nullptr) << name;
    }
}

TEST_F(InterfaceWidgets, ARockTakesOneOfItsPicturesAtRandomWhenMade) {
    engine::SceneObject* rock = Asleep("Rock");
    auto* renderer = rock->AddComponent<engine::SpriteRenderer>();
    rock->AddComponent<SetRandomSpriteFromList>()->spList = Pictures(4);
    // Scripted before waking because the choice is made as the object wakes, without a frame being
    // run. The 2 picks index 2 of the four pictures.
    engine::Random::Script({2});
    rock->SetActive(true);
    EXPECT_EQ(NameOf(renderer->sprite), "picture2");
}

// The strip of frames goes on from the frame the last animation reached, on a sprite when it has
// one and on its image otherwise.
TEST_F(InterfaceWidgets, TheSpriteSwaperLoopsItsFramesAndANewAnimationGoesOnFromTheLastIndex) {
    engine::SceneObject* strip = world.Create("Strip");
    auto* image = strip->AddComponent<engine::Image>();
    auto* swaper = strip->AddComponent<SpriteSwaper>();
    swaper->mSprite = engine::RefTo(image);
    // The frame is shown by the call itself, so picture0 is there before the world steps.
    swaper->TriggerAnimation(Pictures(3), 0.1f, 1);
    EXPECT_EQ(NameOf(image->sprite), "picture0");
    world.Step(12);
    EXPECT_EQ(NameOf(image->sprite), "picture1");
    // A fresh animation with new frames still begins at index 2, the one after the index last
    // shown. At 1 s a frame, the 64 frames below pass one change, and index 2 wraps to 0.
    swaper->TriggerAnimation(Pictures(3), 1, 1);
    EXPECT_EQ(NameOf(image->sprite), "picture2");
    world.Step(64);
    EXPECT_EQ(NameOf(image->sprite), "picture0");

    auto* sprite = world.Create("Rim")->AddComponent<engine::SpriteRenderer>();
    swaper->mRenderer = engine::RefTo(sprite);
    // Moves on by hand from index 0 to 1. Both targets are set now, and only the sprite renderer
    // takes the new frame; the image keeps the old one.
    swaper->TriggerNewFrame();
    EXPECT_EQ(NameOf(sprite->sprite), "picture1");
    EXPECT_EQ(NameOf(image->sprite), "picture0") << "the sprite renderer goes first";
}

TEST_F(InterfaceWidgets, ATallScreenTakesTheFirstScaleAndOthersKeepTheirs) {
    struct Case {
        int width, height;
        std::vector<float> scales;
        float scale;
    };
    // The ratio is a whole-number division: 1920 / 1080 gives 1, so that screen does not count as
    // tall. The last case is tall but has no scales, and the object must keep its scale of 1.
    const Case cases[] = {
        {1080, 2340, {0.9f, 0.8f}, 0.9f},  // 2340 / 1080 = 2 in whole numbers
        {1080, 1920, {0.9f, 0.8f}, 1},
        {1080, 2340, {}, 1},
    };
    for (const Case& c : cases) {
        // The size is injected before the group wakes, so the scaler does not start with the size
        // of the previous case.
        engine::Screen::Inject(c.width, c.height);
        engine::SceneObject* group = Asleep("Group");
        auto* scaler = group->AddComponent<ScreenScaler>();
        scaler->Scales = c.scales;
        group->SetActive(true);
        world.Step();
        EXPECT_EQ(group->transform().localScale(), (engine::Vec2{c.scale, c.scale})) << c.width << "x" << c.height;
        // The same whole-number division as in the table. In the third case the answer is true
        // although no scale was applied.
        EXPECT_EQ(scaler->isIphoneXType(), c.height / c.width >= 2);
        // Removes the group, so its scaler is not still about when the next case changes the
        // screen.
        engine::Destroy(group);
    }
}

// Every widget the scene data may name, with the calls it binds.
TEST_F(InterfaceWidgets, TheSmallWidgetsAreNamedInSceneDataAndAnswerTheirCalls) {
    engine::SceneObject* kit = Make("Kit", R"({ "name": "Kit", "components": [
        { "type": "TurnOnAtStart", "objectsToTurnOn": [ "#Hidden" ] },
        { "type": "AlertEnabler", "AlertImage": "#Badge" },
        { "type": "ChangeWidthIfIphoneX", "newWidth": [ 10 ] }, { "type": "MoveBtnsIphoneX", "offsetVale": [ 5 ] },
        { "type": "ScreenPositioner" } ],
      "children": [ { "name": "Hidden", "active": false }, { "name": "Badge" },
                    { "name": "Gone", "components": [ { "type": "DisableGO" } ] } ] })");
    world.Step();
    EXPECT_TRUE(kit->Find("Hidden")->activeSelf());
    // The call is sent to the root by name and reaches AlertEnabler there, which hides the badge
    // named in its AlertImage.
    engine::AnimationHooks::Send(*kit, {.function = "OnTap"});
    EXPECT_FALSE(kit->Find("Badge")->activeSelf());
    engine::AnimationHooks::Send(*kit->Find("Gone"), {.function = "DisableThisGO"});
    EXPECT_FALSE(kit->Find("Gone")->activeSelf());
    // This test injects no screen size, and the widget must then answer that the screen is not
    // tall.
    EXPECT_FALSE(kit->GetComponent<ChangeWidthIfIphoneX>()->isIphoneXType());
    EXPECT_EQ(kit->GetComponent<MoveBtnsIphoneX>()->FixedScreenSizes.size(), 1u);
    // A warning logged while the kit was loaded, stepped or called fails the test, with its text
    // as the message.
    for (const std::string& line : log.Texts(engine::LogLevel::Warning)) ADD_FAILURE() << line;
}

}  // namespace
