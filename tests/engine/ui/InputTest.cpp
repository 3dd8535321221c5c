/*
 * Checks polled input and the device queries. Events are injected, or passed in as SDL events, and
 * a frame is run before the static Input class is asked about them. Down and up answers hold for
 * that one frame, while the held state lasts until the release. Both Input and DeviceQueries are
 * static, so what is set in them is not tied to a test's own objects.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/DeviceQueries.h"
#include "engine/platform/Input.h"
#include "UiFrame.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::PointerPhase;

class Polling : public test::UiFrame {};

TEST_F(Polling, KeysAreDownAndUpForOneFrameAndHeldBetween) {
    Input::InjectKey(KeyCode::Escape, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectKey(KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(Polling, ThePrimaryPointerIgnoresWhatItHits) {
    // The picture fills the whole screen, so the pointer is sure to hit an interface element;
    // polling must report it all the same.
    Picture("Cover", {270, 480}, {540, 960}, {1, 1, 1, 1});
    Input::InjectPointer(PointerPhase::Down, {100, 200});
    Input::InjectPointer(PointerPhase::Up, {100, 200});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Press and release fell in the same frame. Both are reported, so a quick tap is not lost, yet
    // the button no longer counts as held.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (engine::Vec2{100, 200}));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // A button number that was not pressed answers false.
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
}

TEST_F(Polling, ArrowKeysTiltTheDeviceAndScriptsSetIt) {
    Input::InjectKey(KeyCode::LeftArrow, true);
    Input::InjectKey(KeyCode::UpArrow, true);
    Frame();
    // Left gives -1 on x and up gives +1 on y.
    EXPECT_EQ(Input::acceleration(), (engine::Vec3{-1, 1, 0}));
    Input::SetAcceleration({0.25f, 0, -1});
    Frame();
    // Both arrow keys are still held here, and the value set from code wins over them.
    EXPECT_EQ(Input::acceleration(), (engine::Vec3{0.25f, 0, -1}));
}

TEST_F(Polling, SdlEventsArriveWithYUpAndRepeatsIgnored) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 20;  // from the top
    Input::HandleEvent(press);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Input::HandleEvent(key);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL measures y from the top of the 960 pixel screen: 960 - 20 = 940.
    EXPECT_EQ(Input::mousePosition(), (engine::Vec2{10, 940}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    key.key.repeat = 1;  // held down: the system repeats it
    Input::HandleEvent(key);
    Frame();
    // The repeat must not count as a new press, while the key stays held because no release came.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(Polling, KeysByNameAsScriptsWriteThem) {
    EXPECT_EQ(Input::KeyFromName("Escape"), KeyCode::Escape);
    EXPECT_EQ(Input::KeyFromName("space"), KeyCode::Space);
    EXPECT_EQ(Input::KeyFromName("P"), KeyCode::P);
    // An unknown name gives an empty result, not some default key.
    EXPECT_FALSE(Input::KeyFromName("NoSuchKey"));
}

TEST(DeviceQueriesTest, ScreenPlatformAndLanguageAnswerAndCanBeSet) {
    EXPECT_EQ(engine::DeviceQueries::ScreenWidth(), 540);
    engine::DeviceQueries::SetScreenSize(1080, 1920);
    EXPECT_EQ(engine::DeviceQueries::ScreenHeight(), 1920);
    EXPECT_EQ(engine::DeviceQueries::Platform(), engine::RuntimePlatform::Desktop);
    EXPECT_FALSE(engine::DeviceQueries::SystemLanguage().language.empty());
    engine::DeviceQueries::SetSystemLanguage({"zh", "TW"});
    EXPECT_EQ(engine::DeviceQueries::SystemLanguage(), (engine::SystemLocale{"zh", "TW"}));
    // The size and language set above would otherwise outlive this test; the reset brings back the
    // 540 by 960 screen.
    engine::DeviceQueries::Reset();
    EXPECT_EQ(engine::DeviceQueries::ScreenHeight(), 960);
}

}  // namespace
