/*
 * Runs the splash from its first frame to the activation of the game scene and checks timing,
 * stored preferences and calls to platform services. Most tests store their preferences or
 * settings first, then call LoadSplash and step frames, because the splash reads them as it
 * starts. The game scene is registered through a wrapper that notes when it is fully built, which
 * gives the progress bar test its reference time. Later tests build a splash by hand, make the
 * game scene fail, or press the privacy button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/localisation/DeviceLanguage.h"
#include "core/localisation/LanguageWizard.h"
#include "core/save/DateEvents.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "rooms/CatTravelController.h"
#include "shell/boot/SplashSceneLoader.h"
#include "tests/shell/boot/SplashFixture.h"

namespace {

using Entry = engine::RecordingAudioBackend::Entry;

constexpr int kSplash = 0;
constexpr int kGame = 1;

class SplashLoader : public boot_test::SplashFixture {
protected:
    // The program's two scenes; the game scene notes when it is built, which is when its load
    // reaches 0.9.
    engine::Scene* LoadSplash(bool gameLoads = true) {
        using Manager = engine::SceneManager;
        auto& scenes = h.world().scenes();
        scenes.Register(kSplash, "Scenes/Splash", engine::SceneFile::Builder("Scenes/Splash"));
        auto game = engine::SceneFile::Builder("Scenes/Game");
        // Wraps the real staged builder. The outer function runs once per load and makes the real
        // step; the inner one is called again and again and passes on the share built so far. An
        // empty result means failure, so gameLoads = false makes the load fail on its first step.
        scenes.Register(kGame, "Scenes/Game", Manager::StagedSceneBuilder([this, game, gameLoads](engine::Scene& scene) {
            return Manager::SceneBuildStep([this, step = game(scene), gameLoads]() -> std::optional<float> {
                if (!gameLoads) return std::nullopt;
                const std::optional<float> share = step();
                // A share of 1.0 means the scene is completely built, though the load is still
                // held at 0.9 until activation is allowed.
                if (share && *share >= 1.0f) gameBuiltAt = Now();
                return share;
            });
        }));
        return scenes.LoadScene(kSplash);
    }
    engine::SceneObject* Splash(const char* path) {
        // The lookup gives null once the splash scene is gone, so the helper can also be asked
        // after the boot has moved on.
        engine::Scene* splash = h.world().scenes().GetSceneByBuildIndex(kSplash);
        return splash ? splash->Find(path) : nullptr;
    }
    // Returns a Ref and not a pointer because the part can be destroyed with the splash while a
    // test still holds it; the Ref then tests false.
    template <class T>
    engine::Ref<T> SplashPart(const char* path) {
        engine::SceneObject* object = Splash(path);
        return engine::RefTo(object ? object->GetComponent<T>() : nullptr);
    }
    // A scene whose load is held back is not found by its index, so a result here means activated
    // and not just built.
    bool GameActivated() { return h.world().scenes().GetSceneByBuildIndex(kGame) != nullptr; }
    double Now() { return engine::TicksToSeconds(h.world().clock().gameTicks); }
    int ErrorsContaining(const std::string& part) {
        int count = 0;
        for (const std::string& line : h.log().Texts(engine::LogLevel::Error)) count += line.find(part) != std::string::npos;
        return count;
    }

    std::optional<double> gameBuiltAt;
};

struct JingleCase {
    const char* name;
    // Empty leaves the preference unwritten, which is a different case from a stored 0.
    std::optional<float> musicLevel;
    int plays;
};

class Jingle : public SplashLoader, public ::testing::WithParamInterface<JingleCase> {};

TEST_P(Jingle, PlaysOnceUnlessTheStoredMusicLevelIsExactlyZero) {
    // Stored before the splash is loaded, because the jingle is decided within the first frame.
    if (GetParam().musicLevel) engine::Prefs().SetFloat("MUSIC_LEVEL", *GetParam().musicLevel);
    LoadSplash();
    h.Step(1);
    int plays = 0;
    for (const Entry& entry : h.audio().journal()) {
        plays += entry.kind == Entry::Kind::Play && entry.clip == "Logo_VL_Melodia" && entry.oneShot;
    }
    EXPECT_EQ(plays, GetParam().plays);
}

// Only a stored 0.0 silences the jingle. The low level of 0.05 still plays it, so the level must
// not be rounded or compared with a threshold, and an absent value must not be read as 0.
INSTANTIATE_TEST_SUITE_P(MusicLevel, Jingle,
                         ::testing::Values(JingleCase{"Absent", std::nullopt, 1}, JingleCase{"Zero", 0.0f, 0},
                                           JingleCase{"Low", 0.05f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReturnCase {
    const char* name;
    std::optional<int> petBackInRoom;
    int lastRoom;
};

class FirstRoom : public SplashLoader, public ::testing::WithParamInterface<ReturnCase> {};

// The splash clears the notifications before it asks which room to open.
TEST_P(FirstRoom, TheRoomOfAReturnedPetOpensFirstAndNoneKeepsTheStoredRoom) {
    engine::Prefs().SetInt("LastRoom", 1);
    if (GetParam().petBackInRoom) {
        // A return date 60 seconds in the past on the trusted clock means that the trip is over.
        // With room 2 given, LastRoom goes from the stored 1 to 2; without a date it stays 1.
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(*GetParam().petBackInRoom),
                                   h.trustedClock().Now().AddSeconds(-60));
    }
    LoadSplash();
    h.Step(1);
    EXPECT_EQ(notifications->Calls(), (std::vector<std::string>{"ClearShown", "CancelAll"}));
    EXPECT_EQ(engine::Prefs().GetInt("LastRoom"), GetParam().lastRoom);
}

INSTANTIATE_TEST_SUITE_P(Trips, FirstRoom,
                         ::testing::Values(ReturnCase{"NoPetBack", std::nullopt, 1}, ReturnCase{"PetBackInRoom2", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashLoader, TheBarJumpsToFullAtLeastSixTenthsOfASecondAfterTheLoadReachedNineTenths) {
    LoadSplash();
    engine::Ref<engine::Image> bar = SplashPart<engine::Image>("Splash/ProgressBar");
    engine::Ref<engine::Image> colour = SplashPart<engine::Image>("Splash/ColorScreen");
    ASSERT_TRUE(bar && colour);
    std::optional<int> fullFrame, activationFrame;
    std::optional<double> fullAt, fadedAt;
    std::vector<float> filling;  // the bar's fill, frame by frame, before it is full
    // Ends at activation; the cap of 600 frames turns a load that never activates into a failed
    // assertion instead of an endless loop.
    for (int frame = 0; frame < 600 && !activationFrame; ++frame) {
        h.Step(1);
        if (GameActivated()) activationFrame = frame;
        if (!fadedAt && colour->color.a <= 0) fadedAt = Now();
        // The bar is destroyed along with the splash, so it is tested before each read. Once the
        // full frame is known, later fills no longer matter.
        if (!bar || fullFrame) continue;
        if (bar->fillAmount == 1.0f) {
            fullFrame = frame;
            fullAt = Now();
        } else {
            EXPECT_LE(bar->fillAmount, 0.9f) << "the bar runs ahead of the load at frame " << frame;
            // Only changes are kept. A fill that stands still for several frames counts once, so
            // the size checked below is the number of distinct steps the bar showed.
            if (filling.empty() || filling.back() != bar->fillAmount) filling.push_back(bar->fillAmount);
        }
    }
    ASSERT_TRUE(gameBuiltAt && fadedAt && fullFrame && activationFrame);
    // It fills as the game scene is built, a share a frame, and shows the built scene at 0.9.
    EXPECT_GE(filling.size(), 5u);
    // Sorted together with no repeated neighbours means that the bar never moves back.
    EXPECT_TRUE(std::is_sorted(filling.begin(), filling.end()));
    EXPECT_FLOAT_EQ(filling.back(), 0.9f);
    EXPECT_GE(*fullAt - *gameBuiltAt, 0.6);
    // The times are differences of doubles, and a wait of exactly 0.6 s can come out a hair below
    // 0.6; the 1e-9 absorbs that.
    EXPECT_GE(*fullAt - *fadedAt, 0.6 - 1e-9);  // the full bar waits for the colour fade
    EXPECT_EQ(*activationFrame, *fullFrame + 1);  // allowed with the full bar, activated at the next frame's start
}

TEST_F(SplashLoader, ThePrivacyButtonShowsItsLabelInThePlayersLanguage) {
    LanguageWizard::SetLanguage(DeviceLanguage::German);
    LoadSplash();
    h.Step(2);
    engine::Ref<engine::Label> label = SplashPart<engine::Label>("Splash/PrivacyPolicy/Label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), LanguageWizard::GetGameText("privacy_policy"));
    EXPECT_EQ(label->text(), "Datenschutzerklärung");
    // The translation must also fit: the width of the laid-out text is held against the label's
    // own rectangle.
    EXPECT_LE(label->layout().width, label->rectTransform()->rect().width);
}

// Notes the logo's scale and the colour screen's alpha at every fixed step, before the step's
// sequences run.
class FixedStepProbe : public engine::Component {
public:
    engine::Ref<engine::Image> colour;
    std::vector<std::pair<float, float>> seen;  // logo scale, colour alpha
    // The colour is read without a check, so it has to be set before the first fixed step runs.
    void FixedUpdate() override { seen.emplace_back(object().transform().localScale().x, colour->color.a); }
};

TEST_F(SplashLoader, TheLogoShrinksToZeroInExactlyTenFixedSteps) {
    LoadSplash();
    auto* probe = Splash("Splash/Logo")->AddComponent<FixedStepProbe>();
    probe->colour = SplashPart<engine::Image>("Splash/ColorScreen");
    // Long enough for the shrink and the start of the fade, but it must end while the splash is
    // still loaded: probe points into that scene, and its samples are read afterwards.
    h.StepSeconds(1.5);

    const auto& seen = probe->seen;
    // Three indices walk through the samples in turn: grown is the first at full size, first is
    // the first one below it, and zero is the first at scale 0. Comparing floats exactly works
    // because the logo rests at 1.08 before it shrinks.
    std::size_t grown = 0;
    while (grown < seen.size() && seen[grown].first != 1.08f) ++grown;
    ASSERT_LT(grown, seen.size()) << "the logo never grew to 1.08";
    std::size_t first = grown;
    while (first < seen.size() && seen[first].first == 1.08f) ++first;
    // If the first smaller sample is number 40, ten shrinks fill samples 40 to 49 and zero ends at
    // 49, so 49 - 40 + 1 = 10.
    std::size_t zero = first;
    while (zero < seen.size() && seen[zero].first != 0.0f) {
        if (zero > first) {
            EXPECT_LT(seen[zero].first, seen[zero - 1].first) << "one shrink per fixed step";
        }
        ++zero;
    }
    ASSERT_LT(zero, seen.size()) << "the logo never reached zero";
    // The first step runs as the shrink starts, the other nine on the fixed steps after it.
    EXPECT_EQ(zero - first + 1, 10u);
    // Ten waits for the fixed step, then the colour fade begins at once.
    std::size_t fade = first;
    while (fade < seen.size() && seen[fade].second == 1.0f) ++fade;
    // With first at 40, samples 40 to 49 still have full alpha. The fade starts in the step of
    // sample 49, after the probe has read it, and so first shows in sample 50.
    EXPECT_EQ(fade - first, 10u);
}

TEST_F(SplashLoader, WithoutATitlePictureTheGameActivatesBesideTheSplashScene) {
    // Only the game scene is registered here. The splash is built by hand and has no build index,
    // so the Splash helper cannot find it and the test searches the returned scene directly.
    h.world().scenes().Register(kGame, "Scenes/Game", engine::SceneFile::Builder("Scenes/Game"));
    SplashSceneLoader* loader = nullptr;
    engine::Image* colour = nullptr;
    engine::Scene* splash = h.LoadScene([&](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject("Splash");
        engine::SceneObject* screen = scene.CreateObject("ColorScreen");
        screen->SetParent(root, false);
        colour = screen->AddComponent<engine::Image>();
        engine::SceneObject* logo = scene.CreateObject("Logo");
        logo->SetParent(root, false);
        logo->AddComponent<engine::Image>();
        loader = logo->AddComponent<SplashSceneLoader>();
        return true;
    });
    // The colour screen is the only reference set on the loader; the title picture stays empty,
    // which is the case under test.
    loader->colorScreen = engine::RefTo(colour);
    h.Step(1);
    loader->LoadGame();
    EXPECT_TRUE(h.log().Contains("0"));  // the progress while it is held back

    engine::SceneObject* logo = splash->Find("Splash/Logo");
    for (int frame = 0; frame < 600 && !GameActivated(); ++frame) h.Step(1);
    ASSERT_TRUE(GameActivated());
    EXPECT_EQ(logo->transform().localScale().x, 0.0f);  // the logo first, then the activation
    EXPECT_GT(colour->color.a, 0.0f);                     // and the colour fade after it

    h.StepSeconds(1);
    EXPECT_LE(colour->color.a, 0.0f);
    // Both scenes stay loaded, and the logo is still the same object. The fade that was running at
    // activation could finish for that reason: its colour screen was not destroyed.
    EXPECT_EQ(h.world().scenes().SceneCount(), 2u);
    EXPECT_EQ(splash->Find("Splash/Logo"), logo);
}

TEST_F(SplashLoader, AGameSceneThatCannotLoadEndsTheLoadWithOneErrorAndTheSplashStays) {
    LoadSplash(/*gameLoads=*/false);
    // Three seconds leave many frames after the failure, so a count of exactly 1 also shows that
    // the error is not repeated from frame to frame.
    h.StepSeconds(3);
    EXPECT_EQ(ErrorsContaining("SplashSceneLoader: the game scene could not be loaded; the splash stays"), 1);
    EXPECT_NE(Splash("Splash/Logo"), nullptr);
    EXPECT_FALSE(GameActivated());
}

struct PrivacyCase {
    const char* name;
    const char* address;
    // The full list of pages the browser is expected to open; an empty list stands for a refusal.
    std::vector<std::string> opened;
};

class PrivacyPolicy : public SplashLoader, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(PrivacyPolicy, TheSplashLinkOpensTheConfiguredPageAndRefusesWithoutOne) {
    // Set before the splash is loaded, so the address is in place whenever the loader reads it.
    settings->privacyPageUrl = GetParam().address;
    LoadSplash();
    h.Step(1);
    engine::Ref<engine::Button> link = SplashPart<engine::Button>("Splash/PrivacyPolicy");
    ASSERT_TRUE(link);
    link->onClick();
    EXPECT_EQ(browser->Opened(), GetParam().opened);
    // The refusal must be logged exactly when no page is opened, so the case with an address also
    // checks that the message is absent.
    EXPECT_EQ(h.log().Contains("SplashSceneLoader: no privacy-policy address is set; the page is not opened"),
              GetParam().opened.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Address, PrivacyPolicy,
    ::testing::Values(PrivacyCase{"Set", "https://mirth.test/privacy-mixed-audience/",
                                  {"https://mirth.test/privacy-mixed-audience/"}},
                      PrivacyCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
