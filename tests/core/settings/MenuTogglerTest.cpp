/*
 * Drives a menu toggler on a button and watches the menu, another window, the badge's bounce and
 * the sounds played. The three entry points differ: ToggleMenu plays a pop and leaves other
 * windows alone, ShowMenu silently closes the listed ones, and HideMenu also releases a locked
 * bounce. A recording audio system stands in for the speakers, so sounds are checked as a list of
 * clip names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/MenuToggler.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/TweenLooper.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace {

// The share menu's button: it shows and hides the menu with a pop, and its badge bounces while
// the menu is hidden.
class ShareMenu : public ::testing::Test {
protected:
    ShareMenu() {
        // Leftover static state is cleared before anything is built, so an earlier test cannot
        // reach into this one.
        engine::StaticState::ResetAll();
        engine::Services::Install<engine::PrefStore>(std::make_shared<engine::MemoryPrefStore>());
        engine::Services::Install<engine::AudioSystem>(audio);
        world = std::make_unique<test::TestWorld>();
        auto* sound = world->Create("Sound")->AddComponent<SoundManager>();
        // Only the two pops get audio. The clip's name is what the recording reports, so it has to
        // match the strings the tests expect.
        for (eSoundClips clip : {eSoundClips::Pop_Open, eSoundClips::Pop_Close}) {
            sound->Clips[static_cast<std::size_t>(clip)] = std::make_shared<engine::AudioClip>(
                clip == eSoundClips::Pop_Open ? "Pop_Open" : "Pop_Close", std::vector<float>(200, 0.1f));
        }
        menu = world->Create("ShareTypes");
        // The menu starts hidden and the other window shown, so the first toggle opens and a
        // closing of the other window can be noticed.
        menu->SetActive(false);
        other = world->Create("MoodExplanation");
        engine::SceneObject* button = world->Create("ShareButton");
        bounce = world->Create("Alert", button)->AddComponent<TweenLooper>();
        toggler = button->AddComponent<MenuToggler>();
        // The references are set before the step below, so the toggler has them on its first
        // frame.
        toggler->ChildMenu = menu->ref();
        toggler->objectsToClose = {other->ref()};
        toggler->AlertTweenBounce = engine::RefTo(bounce);
        world->Step();
    }
    ~ShareMenu() override {
        // The world is destroyed while the services are still installed, since its components may
        // use them as they go.
        world.reset();
        engine::Services::RemoveAll();
        engine::StaticState::ResetAll();
    }
    // Keeps the Play entries of the journal in the order they happened and drops other kinds.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> played;
        for (const auto& entry : audio->recording()->journal()) {
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play) played.push_back(entry.clip);
        }
        return played;
    }

    // Initialised before the constructor body runs, which installs it as the service.
    std::shared_ptr<engine::AudioSystem> audio = engine::AudioSystem::OpenRecording();
    std::unique_ptr<test::TestWorld> world;
    engine::SceneObject* menu = nullptr;
    engine::SceneObject* other = nullptr;
    TweenLooper* bounce = nullptr;
    MenuToggler* toggler = nullptr;
};

TEST_F(ShareMenu, TheToggleOpensAndClosesWithAPopAndTheBadgeBouncesOnlyWhileItIsClosed) {
    toggler->ToggleMenu();
    EXPECT_TRUE(toggler->isMenuEnabled());
    EXPECT_FALSE(bounce->enabled());
    toggler->ToggleMenu();
    EXPECT_FALSE(toggler->isMenuEnabled());
    EXPECT_TRUE(bounce->enabled());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Pop_Open", "Pop_Close"}));
    EXPECT_TRUE(other->activeSelf()) << "the toggle closes nothing else";
}

TEST_F(ShareMenu, ShowingClosesTheOthersAndHidingLetsALockedBounceResume) {
    // Switched off beforehand, so that the enabled bounce below is the work of ShowMenu. Opening
    // through ToggleMenu does the opposite and stops it.
    bounce->SetEnabled(false);
    toggler->ShowMenu();
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    EXPECT_TRUE(bounce->enabled());
    EXPECT_TRUE(Sounds().empty());

    // A bounce locked while the menu was open must not stay locked once the menu is hidden.
    bounce->Locked = true;
    toggler->HideMenu();
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(bounce->Locked);

    // With the badge reference cleared, opening and hiding must both still work.
    toggler->AlertTweenBounce.Reset();
    toggler->ToggleMenu();
    toggler->HideMenu();
    EXPECT_FALSE(menu->activeSelf()) << "no badge is fine";
}

}  // namespace
