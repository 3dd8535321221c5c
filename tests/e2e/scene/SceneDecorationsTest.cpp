/*
 * Checks that the scene's small decorations are wired to their components and that these have the
 * right effect over time. Each test looks up an object in the loaded scene and confirms its
 * component. The motion tests then switch the object on or inject a key, step the game and compare
 * the state before and after. The last test instead confirms that a development aid is placed but
 * disabled.
 */
#include <cmath>
#include <string>

#include "GameSceneFixture.h"
#include "core/effects/AccelerometerParalax.h"
#include "core/effects/ParticleExample.h"
#include "core/effects/RotateAllTheTime.h"
#include "core/widgets/TweenLooper.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/platform/Input.h"
#include "rooms/Doggo.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"

namespace {

using SceneDecorations = GameSceneTest;

TEST_F(SceneDecorations, ThePortalTurnsWhileThePetIsAway) {
    engine::SceneObject* portal = Doggo::instance->dogOutside.Get();
    ASSERT_NE(portal, nullptr);
    ASSERT_NE(portal->GetComponent<RotateAllTheTime>(), nullptr);
    portal->SetActive(true);
    // The angle is taken after activation, so the difference covers just the second that follows.
    // The absolute value accepts a turn in either direction.
    const float from = portal->transform().localRotation();
    h.StepSeconds(1);
    EXPECT_GT(std::abs(portal->transform().localRotation() - from), 45.0f);
}

TEST_F(SceneDecorations, TheRoomBackgroundLeansWithTheArrowKeysAndComesBack) {
    engine::SceneObject* background = LoadedRoom::Get()->object().Find("Background");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->GetComponent<AccelerometerParalax>(), nullptr);
    // The resting position is recorded before the key goes down, because both the lean and the
    // return are measured from it.
    const engine::Vec2 home = background->transform().localPosition();
    engine::Input::InjectKey(engine::KeyCode::RightArrow, true);
    h.StepSeconds(3);
    EXPECT_GT(background->transform().localPosition().x, home.x + 0.1f);
    // An injected key stays down across frames until it is released here; the background then has
    // five seconds to settle within 0.001 of home.
    engine::Input::InjectKey(engine::KeyCode::RightArrow, false);
    h.StepSeconds(5);
    EXPECT_NEAR(background->transform().localPosition().x, home.x, 1e-3f);
}

TEST_F(SceneDecorations, AShownAlertBadgeBouncesEveryFewSeconds) {
    for (const char* button : {"RoomsButton", "AlbumButton"}) {
        engine::SceneObject* alert = Find(std::string("MainCanvas/UpperGroup/") + button + "/Alert");
        ASSERT_NE(alert, nullptr);
        ASSERT_NE(alert->GetComponent<TweenLooper>(), nullptr) << button;
        alert->SetActive(true);
        int bounces = 0;
        // Counts changes from not playing to playing, so a bounce that lasts many frames counts
        // once. At 60 frames a second the loop covers seven seconds: starts at 0, 3.2 and 6.4 s
        // fit, and the next at 9.6 s does not.
        bool was = false;
        for (int frame = 0; frame < 60 * 7; ++frame) {
            h.Step();
            const bool playing = alert->GetComponent<engine::TweenAnimation>()->playing();
            bounces += playing && !was;
            was = playing;
        }
        EXPECT_EQ(bounces, 3) << button << ": at once, after 3.2 s and after 6.4 s";
    }
}

// The bubble aid sits on the bursts but does nothing outside development runs.
TEST_F(SceneDecorations, TheBubbleAidIsPlacedAndOffInAPlayersRun) {
    auto* aid = Find("Effects")->GetComponent<ParticleExample>();
    ASSERT_NE(aid, nullptr);
    EXPECT_EQ(aid->bubbles.Get(), Find("Effects/Bubbles"));
    EXPECT_FALSE(aid->enabled());
}

}  // namespace
