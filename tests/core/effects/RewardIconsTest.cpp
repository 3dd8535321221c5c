/*
 * Tests reward icons that fly from a point to a HUD counter and call back on arrival.
 * `SpawnParticle` launches one icon and `SpawnBunch` several at an interval; an icon that has
 * landed is hidden, kept idle and taken again for a later launch. The rule the tests hold on to is
 * that a reward is paid exactly once, even if no icon can fly. Time runs in steps of 0.02 s and a
 * flight takes 25 of them, so the checks count steps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/effects/CurvedAnimation.h"
#include "core/effects/EffectsRegistration.h"
#include "core/effects/ParticleManager.h"
#include "engine/assets/Resources.h"
#include "engine/ui/UiRegistration.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Target = ParticleManager::eParticleTarget;
constexpr engine::Ticks kStep = 20'000;  // one fixed step a frame

// A HUD with a coin and a gem counter, the icon canvas under it and a manager beside it; the icon
// template comes from a file like the scene's.
class RewardIcons : public ::testing::Test {
protected:
    // The order counts: types are registered and the template file is written before `Load`, and
    // the manager's fields are filled before the first step.
    RewardIcons() {
        engine::StaticState::ResetAll();
        engine::RegisterPresentation();
        RegisterEffectsComponents();
        std::ofstream(folder / "RewardIcon.json") << R"({ "name": "RewardIcon", "components": [
            { "type": "RectTransform" }, { "type": "Image" }, { "type": "CurvedAnimation" } ] })";
        engine::Resources::AddRoot(folder.Path());

        hud = world.Create("HUD");
        canvas = world.Create("Canvas", hud);
        canvas->AddComponent<engine::RectTransform>();
        coins = world.Create("Coins", hud);
        coins->transform().SetPosition({4, 8});
        gems = world.Create("Gems", hud);
        gems->transform().SetPosition({-4, 8});
        managerObject = world.Create("Particles");
        manager = managerObject->AddComponent<ParticleManager>();
        manager->CurrencyTemplate = engine::Resources::Load<engine::ObjectTemplate>("RewardIcon");
        manager->CanvasRect = engine::RefTo(canvas->GetComponent<engine::RectTransform>());
        // The enum value is the index into this list, so coins must come first and gems second.
        manager->ParticleTargets = {coins->ref(), gems->ref()};
        manager->ParticleSprites = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
        Step();
    }
    ~RewardIcons() override {
        engine::Resources::Reset();
        engine::StaticState::ResetAll();
    }

    void Step(int steps = 1) { world.Step(steps, kStep); }
    // Steps until `done` or 100 steps; the number of steps taken.
    template <class F>
    int StepsUntil(F done) {
        for (int steps = 1; steps <= 100; ++steps) {
            Step();
            if (done()) return steps;
        }
        return -1;
    }
    // Hidden icons are counted too, so the size shows how many were ever made, idle or flying.
    std::vector<CurvedAnimation*> Icons() const { return canvas->GetComponentsInChildren<CurvedAnimation>(true); }

    test::TempFolder folder;
    engine::LogCapture log;
    test::TestWorld world;
    engine::SceneObject* hud = nullptr;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* coins = nullptr;
    engine::SceneObject* gems = nullptr;
    engine::SceneObject* managerObject = nullptr;
    ParticleManager* manager = nullptr;
};

TEST_F(RewardIcons, AnIconStartsAtItsOriginCallsBackOnThe25thStepAndIsIdleOnThe26th) {
    EXPECT_EQ(ParticleManager::instance.Get(), manager);
    int paid = 0;
    manager->SpawnParticle({1, -2}, nullptr, Target::coins, [&] { ++paid; });
    ASSERT_EQ(Icons().size(), 1u);
    CurvedAnimation* icon = Icons()[0];
    EXPECT_EQ(icon->object().transform().position(), (engine::Vec2{1, -2}));
    EXPECT_EQ(manager->idleIcons(), 0u);

    // Each step adds 0.04 to t, so t reaches 1 on step 25. The callback comes then, but the icon
    // is hidden only on the next step.
    EXPECT_EQ(StepsUntil([&] { return paid > 0; }), 25);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(icon->endCall);
    // The last point drawn (t = 0.96) lies short of the counter, above its start's height.
    const engine::Vec2 last = icon->object().transform().position();
    // A quadratic curve: t² times the end, (1 - t)² times the start and 2t(1 - t) times the
    // control point, which lies at the start's height of -2. At t = 0.96 that is 7.3728 - 0.0032 -
    // 0.1536 = 7.216, short of 8.
    EXPECT_NEAR(last.y, 0.96f * 0.96f * 8 + 0.04f * 0.04f * -2 + 2 * 0.04f * 0.96f * -2, 1e-4f);
    EXPECT_TRUE(icon->object().activeSelf());
    Step();
    EXPECT_FALSE(icon->object().activeSelf());
    EXPECT_EQ(manager->idleIcons(), 1u);
    EXPECT_EQ(paid, 1);
}

TEST_F(RewardIcons, TheCurveBulgesByTheRandomDrawAndEndsNearTheCounter) {
    engine::Random::Script({1.0f});  // the largest bulge: the control point 3 units left of the start
    manager->SpawnParticle({0, 0}, nullptr, Target::coins, {});
    CurvedAnimation* icon = Icons()[0];
    Step(12);  // t = 0.48
    const float t = 12 * 0.04f, u = 1 - t;
    // The start at 0 drops out. With t = 0.48 the sum is 0.9216 - 1.4976 = -0.576, so the icon is
    // still left of its start although the counter lies to the right.
    EXPECT_NEAR(icon->object().transform().position().x, t * t * 4 + 2 * u * t * -3, 1e-3f);
    Step(12);
    EXPECT_NEAR(icon->object().transform().position().x, 0.96f * 0.96f * 4 + 2 * 0.04f * 0.96f * -3, 1e-3f);
}

TEST_F(RewardIcons, ABunchOfFivePaysFourIntervalsThenTheEndInLaunchOrder) {
    std::vector<std::string> journal;
    int launches = 0;
    manager->SpawnBunch(
        5, {0, 0}, nullptr, Target::coins, 0.1f, [&] { journal.push_back("end"); },
        [&] { journal.push_back("interval"); }, [&] { ++launches; });
    EXPECT_EQ(launches, 1);
    Step(5);  // 0.1 s
    EXPECT_EQ(launches, 2);
    // Launches fall on steps 0, 5, 10, 15 and 20. None of the icons has landed by then, so all
    // five are separate objects.
    Step(15);
    EXPECT_EQ(launches, 5);
    EXPECT_EQ(Icons().size(), 5u);

    // The first arrives 25 steps after its launch, the others 5 steps apart.
    Step(4);
    EXPECT_TRUE(journal.empty());
    Step(1);
    EXPECT_EQ(journal, std::vector<std::string>{"interval"});
    // The last icon, launched at step 20, lands at step 45 and brings the end instead of an
    // interval.
    Step(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"interval", "interval", "interval", "interval", "end"}));
    Step(5);
    EXPECT_EQ(launches, 5);
    EXPECT_EQ(manager->idleIcons(), 5u);
}

TEST_F(RewardIcons, BunchSizesOfNoneAndOne) {
    struct Case {
        int steps;
        int intervals;
        int ends;
    };
    // Steps, intervals, ends. A bunch of one has no interval, as its only icon is also the last; a
    // size of none or below launches nothing and calls nothing.
    for (const Case c : {Case{0, 0, 0}, Case{-3, 0, 0}, Case{1, 0, 1}}) {
        int intervals = 0, ends = 0, launches = 0;
        manager->SpawnBunch(
            c.steps, {0, 0}, nullptr, Target::gems, 0.1f, [&] { ++ends; }, [&] { ++intervals; },
            [&] { ++launches; });
        Step(30);
        EXPECT_EQ(intervals, c.intervals) << c.steps;
        EXPECT_EQ(ends, c.ends) << c.steps;
        EXPECT_EQ(launches, c.ends) << c.steps;
    }
}

TEST_F(RewardIcons, APooledIconKeepsItsPictureButNotItsCallback) {
    auto picture = std::make_shared<engine::Sprite>();
    int paid = 0;
    manager->SpawnParticle({0, 0}, picture, Target::coins, [&] { ++paid; });
    Step(26);
    ASSERT_EQ(manager->idleIcons(), 1u);
    // No picture and no callback: the picture of the earlier flight stays, while a callback left
    // over would raise `paid` to 2.
    manager->SpawnParticle({0, 0}, nullptr, Target::coins, {});
    Step(26);
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_EQ(Icons()[0]->mRenderer()->sprite, picture);
    EXPECT_EQ(paid, 1);
}

TEST_F(RewardIcons, TwoLaunchesInOneFrameWithOneIdleIconMakeASecond) {
    manager->SpawnParticle({0, 0}, nullptr, Target::coins, {});
    Step(26);
    ASSERT_EQ(Icons().size(), 1u);
    int paid = 0;
    // The idle icon has to leave the pool at launch. If it were still on offer for the second
    // launch, that would take it over and lose the first reward.
    manager->SpawnParticle({0, 0}, nullptr, Target::coins, [&] { ++paid; });
    manager->SpawnParticle({0, 0}, nullptr, Target::gems, [&] { ++paid; });
    EXPECT_EQ(Icons().size(), 2u);
    Step(25);
    EXPECT_EQ(paid, 2);
}

// Stopped anywhere in its flight, an icon pays its reward once, hides and is pooled again.
TEST_F(RewardIcons, AnInterruptedIconPaysOnceAndGoesBackToThePool) {
    // Before the first step, in mid-flight, and on the step that has paid but not yet hidden the
    // icon. In the last case `Interrupt` must hide it without paying again.
    for (int stepsFlown : {0, 10, 25}) {
        SCOPED_TRACE(stepsFlown);
        int paid = 0;
        manager->SpawnParticle({0, 0}, nullptr, Target::coins, [&] { ++paid; });
        CurvedAnimation* icon = Icons().back();
        int resets = 0;
        auto resetSeen = icon->AnimationReset.Connect([&](CurvedAnimation&) { ++resets; });
        Step(stepsFlown);
        const std::size_t idleBefore = manager->idleIcons();
        icon->Interrupt();
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(resets, 1);
        EXPECT_FALSE(icon->object().activeSelf());
        EXPECT_EQ(manager->idleIcons(), idleBefore + 1);
        // Longer than a whole flight, so one that went on after the stop would show as a second
        // payment.
        Step(30);
        icon->Interrupt();  // idle now: nothing more to stop or pay
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(manager->idleIcons(), idleBefore + 1);
    }
    EXPECT_EQ(Icons().size(), 1u) << "every flight reused the one pooled icon";
}

// A hidden HUD shows no icons, but a reward is never lost to it.
TEST_F(RewardIcons, WhileTheHudIsHiddenALaunchByTargetPaysAtOnceWithoutAnIcon) {
    hud->SetActive(false);
    int paid = 0;
    manager->SpawnParticle({0, 0}, nullptr, Target::coins, [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Icons().empty());

    std::vector<std::string> journal;
    manager->SpawnBunch(
        3, {0, 0}, nullptr, Target::coins, 0.1f, [&] { journal.push_back("end"); },
        [&] { journal.push_back("interval"); });
    // Rewards keep the bunch's rhythm without icons: one inside the call, then one after each 0.1
    // s, or 5 steps.
    EXPECT_EQ(journal, std::vector<std::string>{"interval"});
    Step(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"interval", "interval", "end"}));
    EXPECT_TRUE(Icons().empty());
}

// Icons cannot fly under a hidden canvas, whatever they fly to.
TEST_F(RewardIcons, WhileTheHudIsHiddenALaunchByTransformPaysAtOnceToo) {
    hud->SetActive(false);
    int paid = 0;
    manager->SpawnParticle({0, 0}, nullptr, coins->ref(), [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(RewardIcons, ALaunchByTransformFliesToAHiddenTarget) {
    // Only the counter is hidden; the canvas is still shown, so the icon has somewhere to be
    // drawn.
    coins->SetActive(false);
    int paid = 0;
    manager->SpawnParticle({0, 0}, nullptr, coins->ref(), [&] { ++paid; });
    EXPECT_EQ(Icons().size(), 1u);
    EXPECT_EQ(StepsUntil([&] { return paid > 0; }), 25);
}

TEST_F(RewardIcons, ABunchCutShortOrNeverStartedPaysWhatItHadNotLaunched) {
    std::vector<std::string> journal;
    manager->SpawnBunch(
        5, {0, 0}, nullptr, Target::coins, 0.1f, [&] { journal.push_back("end"); },
        [&] { journal.push_back("interval"); });
    Step(5);  // two launched
    // The three rewards not yet launched are paid on the spot, and the last of them is the end. It
    // therefore comes before the two icons still in the air, which go on flying and pay their
    // intervals when they land.
    managerObject->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"interval", "interval", "end"}));
    Step(25);
    EXPECT_EQ(journal, (std::vector<std::string>{"interval", "interval", "end", "interval", "interval"}));
    EXPECT_EQ(Icons().size(), 2u);

    journal.clear();
    // The manager is still inactive, so the bunch cannot wait for later launches and pays all
    // three inside the call.
    manager->SpawnBunch(
        3, {0, 0}, nullptr, Target::coins, 0.1f, [&] { journal.push_back("end"); },
        [&] { journal.push_back("interval"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"interval", "interval", "end"}));
}

TEST_F(RewardIcons, ATargetOrPictureOutsideTheSceneListsIsWarnedAboutAndTheRewardStillPaid) {
    int paid = 0;
    // `book` is 3, past the two targets in the list; the callback still runs inside the call.
    manager->SpawnParticle({0, 0}, nullptr, Target::book, [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(log.Contains("ParticleManager: no particle target 3; the reward is paid without an icon"));

    EXPECT_EQ(manager->ParticleSprite(1), manager->ParticleSprites[1]);
    // With two sprites, 2 is the first index past the end and -1 the one before the start. Both
    // give null and a warning.
    EXPECT_EQ(manager->ParticleSprite(2), nullptr);
    EXPECT_EQ(manager->ParticleSprite(-1), nullptr);
    EXPECT_TRUE(log.Contains("ParticleManager: no particle sprite 2"));
    EXPECT_TRUE(log.Contains("ParticleManager: no particle sprite -1"));
}

TEST_F(RewardIcons, WithoutAnIconTemplateTheRewardIsPaidWithoutAnIcon) {
    manager->CurrencyTemplate = nullptr;
    int paid = 0;
    manager->SpawnParticle({0, 0}, nullptr, Target::coins, [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Contains("ParticleManager: no reward icon could be made; the reward is paid without an icon"));
}

// The manager as a scene file sets it up, by the field names the scene data uses.
TEST_F(RewardIcons, AManagerSetUpFromSceneDataFliesToItsCounters) {
    std::ofstream(folder / "RewardHud.json") << R"({ "name": "RewardHud", "children": [
        { "name": "Hud", "children": [
            { "name": "Canvas", "components": [ { "type": "RectTransform" } ] },
            { "name": "Coins", "position": [2, 6] } ] },
        { "name": "Manager", "components": [ { "type": "ParticleManager", "CurrencyTemplate": "RewardIcon",
            "CanvasRect": "#Hud/Canvas:RectTransform", "ParticleTargets": [ "#Hud/Coins" ] } ] } ] })";
    engine::SceneObject* made = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("RewardHud"));
    ASSERT_NE(made, nullptr);
    Step();
    auto* fromData = made->GetComponentInChildren<ParticleManager>();
    ASSERT_NE(fromData, nullptr);
    int paid = 0;
    // Called on this manager and not through `instance`, because the fixture's own manager lives
    // in the same world with other targets.
    fromData->SpawnParticle({0, 0}, nullptr, Target::coins, [&] { ++paid; });
    // The icon is made as a child of the canvas the data names.
    EXPECT_EQ(made->Find("Hud/Canvas")->ChildCount(), 1u);
    EXPECT_EQ(StepsUntil([&] { return paid > 0; }), 25);
    // Every field of ours was found (the engine's Image warns of its own "type" meanwhile).
    for (const std::string& line : log.Texts(engine::LogLevel::Warning)) {
        EXPECT_EQ(line.find("ParticleManager"), std::string::npos) << line;
    }
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
