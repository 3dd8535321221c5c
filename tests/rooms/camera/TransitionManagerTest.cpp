/*
 * Checks the screen dissolve that hides a room change, first alone and then driven by the canvas
 * manager. The base fixture builds the overlay and its tap blocker by hand; a test starts a fade,
 * steps frames until the callback sets a flag, and reads the threshold recorded after each frame,
 * where 0 is clear and 1 is covered. The fade-out tests run a fade-in to its end first, because
 * uncovering starts from a covered screen. The derived fixture adds pop-ups, a canvas manager and
 * a loaded room, and follows one whole change from covering to clearing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/popups/PopUpManager.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/GameClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomRegistration.h"
#include "rooms/camera/CameraRegistration.h"
#include "rooms/camera/TransitionManager.h"
#include "shell/CanvasManager.h"
#include "support/Harness.h"

namespace camera_test {
namespace {

// Ticks are microseconds: 1,000,000 / 60 is 16,666.7, rounded up to 16,667.
constexpr engine::Ticks kFrame = 16'667;  // 60 frames a second, as the harness steps

// The transition overlay of the main canvas: the dissolve image with its two gradients and the
// tap blocker, over the game headless at 60 frames a second.
class Transition : public ::testing::Test {
protected:
    Transition() {
        RegisterRoomComponents();
        RegisterCameraComponents();
        engine::SceneObject* sound = h.Create("SoundManager");
        auto* manager = sound->AddComponent<SoundManager>();
        manager->IntroSource = engine::RefTo(h.Create("Intro", sound)->AddComponent<engine::AudioSource>());
        manager->MusicSource = engine::RefTo(h.Create("Music", sound)->AddComponent<engine::AudioSource>());
        // Clips are stored under the number of their enum value, so the list needs its full size
        // before a single slot is filled; the other slots stay empty.
        manager->Clips.resize(kSoundClipCount);
        manager->Clips[static_cast<std::size_t>(eSoundClips::PORTAL_IN)] =
            std::make_shared<engine::AudioClip>("PORTAL_IN", std::vector<float>(2000, 0.25f));

        canvas = h.Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        blocker = h.Create("TapBlocker", canvas);
        blocker->SetActive(false);
        overlay = h.Create("Transition", canvas);
        // The overlay stays inactive until its image, gradients and blocker are in place, so the
        // transition finds them all when it is switched on below.
        overlay->SetActive(false);
        overlay->AddComponent<engine::RectTransform>()->Stretch();
        image = overlay->AddComponent<engine::RawImage>();
        image->raycastTarget = false;
        // An off-centre crop on purpose: the later checks for the full rectangle {0, 0, 1, 1} can
        // pass only if the transition sets it itself.
        image->uvRect = {0.3f, 0.2f, 0.5f, 0.5f};
        transition = overlay->AddComponent<TransitionManager>();
        // The fade tests compare texture pointers, not pixels, so it does not matter that both
        // gradients are plain white.
        transition->fadeInGradient = engine::Texture::Solid(4, 4, 0xFFFFFFFF);
        transition->fadeOutGradient = engine::Texture::Solid(4, 4, 0xFFFFFFFF);
        transition->TapBlocker = blocker->ref();
        overlay->SetActive(true);
        h.Step();
    }

    // Reads the fixture's own image through its material, which must exist by now; a test that
    // fades another overlay still records this one's threshold.
    float Threshold() const { return image->material->GetFloat(TransitionManager::ThresholdParameter); }
    std::shared_ptr<engine::Texture> FadeTexture() const {
        return image->material->GetTexture(TransitionManager::FadeTextureParameter);
    }
    // Frames until `done` is set (at most `limit`), each `ticks` long; the thresholds seen after each.
    int FramesUntil(const bool& done, engine::Ticks ticks = kFrame, int limit = 400) {
        // Frames count from 1 while the list counts from 0, so after a cleared or fresh list
        // thresholds[29] belongs to frame 30. The threshold is stored before the flag is tested,
        // which makes back() the value of the very frame that ran the callback.
        for (int frame = 1; frame <= limit; ++frame) {
            h.world().StepFrame(ticks);
            thresholds.push_back(Threshold());
            if (done) return frame;
        }
        // A timeout gives -1, so a check for more than 0 frames fails instead of passing on a
        // callback that did not come.
        return -1;
    }
    int Count(const std::string& line) const {
        int n = 0;
        // The comparison adds 1 for a line whose whole text matches and 0 otherwise.
        for (const auto& l : h.log().Lines()) n += l.text == line;
        return n;
    }

    test::Harness h;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* blocker = nullptr;
    engine::SceneObject* overlay = nullptr;
    engine::RawImage* image = nullptr;
    TransitionManager* transition = nullptr;
    std::vector<float> thresholds;
};

TEST_F(Transition, TheOverlayStartsClear) {
    ASSERT_TRUE(image->material);
    EXPECT_EQ(Threshold(), 0);
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(Transition, AFadeInCoversTheScreenSlowlyThenFastAndCallsBackAfterwards) {
    bool covered = false;
    int calls = 0;
    transition->FadeIn([&] {
        covered = true;
        ++calls;
        EXPECT_EQ(Threshold(), 1);
    });
    EXPECT_EQ(Count("FadeIn"), 1);
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_EQ(image->uvRect, (engine::Rect{0, 0, 1, 1}));
    EXPECT_EQ(FadeTexture(), transition->fadeInGradient);
    bool portal = false;
    for (const auto& entry : h.audio().journal()) {
        portal |= entry.clip == "PORTAL_IN" && entry.volume == 1;
    }
    EXPECT_TRUE(portal);

    // The dissolve lasts one second, 60 frames of 1/60 s; the range leaves two more for rounding
    // and for the callback coming a frame after full cover.
    const int frames = FramesUntil(covered);
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 62);
    // After 30 frames about half the time has gone, and 0.5 squared is 0.25. A linear dissolve
    // would stand near 0.5 and fail.
    EXPECT_LT(thresholds[29], 0.3f) << "t squared: slow at first";
    for (std::size_t i = 1; i < thresholds.size(); ++i) EXPECT_GE(thresholds[i], thresholds[i - 1]);
    EXPECT_EQ(thresholds.back(), 1);
    // Two covered values at the end prove that a frame with full cover had already passed before
    // the callback ran, so heavy work in the callback cannot hold up a half-covered picture.
    EXPECT_EQ(thresholds[thresholds.size() - 2], 1) << "never in the frame that covered the screen";
    h.Step(60);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(blocker->activeSelf()) << "taps stay blocked until the fade-out";
}

TEST_F(Transition, SlowFramesStretchTheDissolveInsteadOfSkippingIt) {
    bool covered = false;
    transition->FadeIn([&] { covered = true; });
    // Each frame lasts 0.1 s but adds at most 0.05 s to the dissolve, so one second of it needs 20
    // frames, two seconds of real time.
    const int frames = FramesUntil(covered, 100'000);  // 10 frames a second: 0.05 s of dissolve each
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 22);
    // Ten capped frames make 0.5 s, squared 0.25. The tolerance leaves room for the small step
    // taken at the start: (0.5 + 0.017) squared is about 0.267.
    EXPECT_NEAR(thresholds[9], 0.5f * 0.5f, 0.03f);
}

TEST_F(Transition, AFadeOutUncoversThenWaitsForGameTimeBeforeLettingTapsThrough) {
    bool covered = false;
    transition->FadeIn([&] { covered = true; });
    FramesUntil(covered);
    thresholds.clear();

    bool clear = false;
    transition->Fadeout([&] {
        clear = true;
        EXPECT_EQ(Threshold(), 0);
        EXPECT_FALSE(image->raycastTarget);
        EXPECT_TRUE(blocker->activeSelf()) << "the blocker goes just after the callback";
    });
    EXPECT_EQ(Count("FadeOut"), 1);
    EXPECT_EQ(FadeTexture(), transition->fadeOutGradient);
    const float started = engine::Time::time();
    const int frames = FramesUntil(clear);
    // The two parts add up to 0.55 s, about 33 frames at 60 a second, which is why more than 30
    // are expected below. Game time can measure both here because the time scale is 1.
    EXPECT_NEAR(engine::Time::time() - started, 0.3f + 0.25f, 0.06f);
    EXPECT_GT(frames, 30);
    EXPECT_EQ(image->uvRect, (engine::Rect{0, 0, 1, 1}));
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_TRUE(overlay->activeSelf()) << "the overlay stays, clear and no tap target";
}

TEST_F(Transition, TheDissolveRunsOnRealTimeButTheLastPauseOnGameTime) {
    engine::Time::SetTimeScale(0);
    bool covered = false, clear = false;
    transition->FadeIn([&] { covered = true; });
    ASSERT_GT(FramesUntil(covered), 0);
    transition->Fadeout([&] { clear = true; });
    // 120 frames are two seconds of real time, ample for the dissolve to finish, while game time
    // stands still and holds back the callback and the blocker's release.
    h.Step(120);
    EXPECT_EQ(Threshold(), 0);
    EXPECT_FALSE(clear);
    EXPECT_TRUE(blocker->activeSelf());
    engine::Time::SetTimeScale(1);
    EXPECT_GT(FramesUntil(clear), 0);
}

TEST_F(Transition, WithGameTimeTheDissolveStopsWithTheGame) {
    transition->useUnscaledDeltaTime = false;
    engine::Time::SetTimeScale(0);
    transition->FadeIn(nullptr);
    const float first = Threshold();  // the step it took at once, with the last frame's time
    // One frame of 1/60 s squared is about 0.00028, well under the limit but not necessarily 0.
    EXPECT_LT(first, 0.001f);
    h.Step(120);
    EXPECT_EQ(Threshold(), first);
    engine::Time::SetTimeScale(1);
    // 70 frames are about 1.17 s, past the one-second dissolve, and the missing callback must not
    // stop it from reaching full cover.
    h.Step(70);
    EXPECT_EQ(Threshold(), 1);
}

TEST_F(Transition, AnOverlayWithoutItsImageStillEndsBothHalves) {
    engine::SceneObject* bare = h.Create("BareTransition", canvas);
    bare->SetActive(false);
    auto* broken = bare->AddComponent<TransitionManager>();
    // Shares the fixture's blocker, so the last check shows that this overlay releases taps even
    // though it has nothing to dissolve.
    broken->TapBlocker = blocker->ref();
    bare->SetActive(true);
    EXPECT_EQ(Count("TransitionManager on BareTransition has no RawImage to dissolve"), 1);
    bool covered = false, clear = false;
    broken->FadeIn([&] { covered = true; });
    ASSERT_GT(FramesUntil(covered), 0);
    broken->Fadeout([&] { clear = true; });
    ASSERT_GT(FramesUntil(clear), 0);
    EXPECT_FALSE(blocker->activeSelf());
}

// A room change through the main canvas: fade in, close the pop-ups, load, fade out, half-way call.
class RoomChange : public Transition {
protected:
    // The base constructor has already built and started the overlay, so the canvas manager can be
    // handed it. Pop-ups and manager are again filled in while inactive, and room 0 is loaded last
    // to give the change a room to leave.
    RoomChange() {
        engine::SceneObject* popUpObject = h.Create("PopUps", canvas);
        popUpObject->SetActive(false);
        popUps = popUpObject->AddComponent<PopUpManager>();
        window = h.Create("Store", canvas);
        popUps->popUps.push_back(window->ref());
        popUpObject->SetActive(true);

        engine::SceneObject* canvasManager = h.Create("CanvasManager", canvas);
        canvasManager->SetActive(false);
        manager = canvasManager->AddComponent<CanvasManager>();
        manager->Transition = engine::RefTo(transition);
        canvasManager->SetActive(true);
        RoomController::LoadRoom(0);
        h.Step();
    }
    PopUpManager* popUps = nullptr;
    engine::SceneObject* window = nullptr;
    CanvasManager* manager = nullptr;
};

TEST_F(RoomChange, TheRoomChangesUnderCoverAndTheCallerHearsBeforeItShows) {
    bool halfWay = false;
    manager->CallCanvasLoadRoom(1, [&] {
        EXPECT_FALSE(halfWay) << "once";
        halfWay = true;
        EXPECT_EQ(LoadedRoom::ID(), 1);
        EXPECT_GT(Threshold(), 0.99f) << "still covered: the fade-out has taken one step";
        EXPECT_EQ(Count("FadeOut"), 1);
        EXPECT_TRUE(blocker->activeSelf());
    });
    // 59 frames is one short of the 60 that a fade-in needs at least, so in none of them may the
    // store close or the room change.
    for (int frame = 0; frame < 59; ++frame) {
        h.Step();
        ASSERT_TRUE(window->activeSelf()) << "closed at the covered moment, not before";
        ASSERT_EQ(LoadedRoom::ID(), 0);
    }
    ASSERT_GT(FramesUntil(halfWay), 0);
    // One second outlasts the 0.55 s of the fade-out, so the overlay is clear and the blocker gone
    // when they are checked.
    h.StepSeconds(1);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(Threshold(), 0);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_EQ(Count("FadeIn"), 1);
}

}  // namespace
}  // namespace camera_test
