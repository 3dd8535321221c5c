/*
 * Tests the small components that play a sound named by a clip id. Each test puts one on an
 * object, sets it off with a click, an activation or an animation event, and compares the clip
 * names recorded by the fixture. Where a component lacks a button or an index is out of range, the
 * outcome is silence, with a warning from some of them. The last test loads the sound manager and
 * a clip list from scene data, to show that names and references bind as they do in code.
 */
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "SoundFixture.h"
#include "core/sound/ButtonSoundClip.h"
#include "core/sound/ButtonSubscribeAndPlay.h"
#include "core/sound/OnEnablePlaySound.h"
#include "core/sound/SoundClip.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SubscribeRandomSoundClip.h"
#include "core/sound/SubscribeSoundClip.h"
#include "core/widgets/AnimatedButton.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/util/Random.h"

namespace sound_test {
namespace {

class ClipComponents : public SoundFixture {
protected:
    // Only these ids get audio, so a test that uses another one has to give it here first.
    void SetUp() override {
        for (eSoundClips id : {eSoundClips::Bark_1, eSoundClips::Bark_2, eSoundClips::Bark_3, eSoundClips::Pop_Open,
                               eSoundClips::TAP_POP_RR1_POST}) {
            Give(id, 0.1);
        }
    }
    // An object with a button, or without when `withButton` is false.
    engine::SceneObject* Control(const char* name, bool withButton = true) {
        engine::SceneObject* object = world.Create(name);
        if (withButton) object->AddComponent<engine::Button>();
        return object;
    }
    // Needs an object that has an engine::Button; one made with `withButton` false would give a
    // null pointer here.
    static void Click(engine::SceneObject* object) { object->GetComponent<engine::Button>()->onClick(); }
};

// Works for any component with a `clip` field. Each instance has the same function type, which
// lets unrelated components share one table of function pointers.
template <class T>
void AddTapSound(engine::SceneObject* object) {
    object->AddComponent<T>()->clip = eSoundClips::TAP_POP_RR1_POST;
}

TEST_F(ClipComponents, ClickSoundsPlayTheirClipOnEveryClick) {
    struct Case {
        const char* component;
        void (*add)(engine::SceneObject*);
    } cases[] = {
        {"SubscribeSoundClip", &AddTapSound<SubscribeSoundClip>},
        {"ButtonSoundClip", &AddTapSound<ButtonSoundClip>},
        {"ButtonSubscribeAndPlay", &AddTapSound<ButtonSubscribeAndPlay>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // Drops the plays of the previous component, so the two expected below belong to this one
        // alone.
        Forget();
        engine::SceneObject* control = Control(c.component);
        c.add(control);
        // There is no step between adding the component and the click, so it must be listening as
        // soon as it is added.
        Click(control);
        Click(control);
        EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"TAP_POP_RR1_POST", "TAP_POP_RR1_POST"}));
        for (const Entry& play : Plays()) EXPECT_FLOAT_EQ(play.volume, 1);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ClipComponents, ClickSoundsHearTheInterfacesAnimatedButtonsPress) {
    for (auto add : {&AddTapSound<SubscribeSoundClip>, &AddTapSound<ButtonSoundClip>, &AddTapSound<ButtonSubscribeAndPlay>}) {
        Forget();
        // Made without an engine::Button, so the AnimatedButton is the only thing the component
        // can listen to.
        engine::SceneObject* control = Control("Animated", false);
        auto* button = control->AddComponent<AnimatedButton>();
        add(control);
        // The animated button gets a frame before it is pressed, unlike the plain one above.
        world.Step();
        button->Press();
        EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"TAP_POP_RR1_POST"}));
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ClipComponents, WithoutAButtonOnlyTheComponentsThatNeedOneWarn) {
    // The first two components accept an object without a button silently. The log is checked
    // before the other two are added, so the warnings below can only be theirs.
    Control("Plain", false)->AddComponent<SubscribeSoundClip>();
    Control("Plain", false)->AddComponent<SubscribeRandomSoundClip>();
    EXPECT_TRUE(log.Lines().empty());
    Control("Plain", false)->AddComponent<ButtonSoundClip>();
    Control("Plain", false)->AddComponent<ButtonSubscribeAndPlay>();
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"ButtonSoundClip: 'Plain' has no button to sound",
                                        "ButtonSubscribeAndPlay: 'Plain' has no button to sound"}));
}

TEST_F(ClipComponents, ARandomClickSoundDrawsOneOfItsClipsPerClick) {
    engine::SceneObject* control = Control("Random");
    auto* random = control->AddComponent<SubscribeRandomSoundClip>();
    // Set to a clip that is not in the list, so a component that used this field instead of
    // `clips` would be caught.
    random->clip = eSoundClips::Pop_Open;  // never played
    random->clips = {eSoundClips::Bark_1, eSoundClips::Bark_2, eSoundClips::Bark_3};
    // The scripted draws serve as indexes into `clips`: 2 picks Bark_3 and then 0 picks Bark_1.
    engine::Random::Script({2, 0});
    Click(control);
    Click(control);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Bark_3", "Bark_1"}));

    // An empty list has nothing to draw from. The click must be harmless, and the count stays at
    // the two earlier plays.
    random->clips.clear();
    Click(control);
    EXPECT_EQ(Plays().size(), 2u);
}

TEST_F(ClipComponents, OnEnablePlaySoundSoundsAtEveryShowingAndDucksWhenFaded) {
    engine::SceneObject* window = world.Create("Window");
    // Hidden before the component is added, so adding it is not itself a showing; the two
    // activations below account for both plays.
    window->SetActive(false);
    auto* onEnable = window->AddComponent<OnEnablePlaySound>();
    onEnable->clip = eSoundClips::Pop_Open;
    window->SetActive(true);
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Pop_Open", "Pop_Open"}));
    // Without `Faded` the music keeps its full volume under the sound.
    EXPECT_FLOAT_EQ(music->volume(), 1);

    onEnable->Faded = true;
    // The window is already visible, so it has to be hidden first for the next activation to
    // count.
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_EQ(Plays().size(), 3u);
    // Only a drop is asked for, not how deep it goes.
    EXPECT_LT(music->volume(), 1);
}

TEST_F(ClipComponents, SoundClipsPlaysByIndexAndWarnsOutsideItsList) {
    auto* list = world.Create("Clips")->AddComponent<SoundClips>();
    list->clips = {eSoundClips::Bark_1, eSoundClips::Bark_2};
    list->PlaySound(1);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Bark_2"});
    // The list has two entries, so 2 is the first index past its end and -1 the last before its
    // start. Both are refused with a warning that names the object and the list's length.
    list->PlaySound(2);
    list->PlaySound(-1);
    EXPECT_EQ(Plays().size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"SoundClips: 'Clips' has no clip at index 2 (2 in the list); nothing played",
                                        "SoundClips: 'Clips' has no clip at index -1 (2 in the list); nothing played"}));
}

TEST_F(ClipComponents, AnimationsCallPlaySoundOnEitherKindOfClipComponent) {
    engine::SceneObject* single = world.Create("Single");
    single->AddComponent<SoundClip>()->clip = eSoundClips::Pop_Open;
    engine::SceneObject* several = world.Create("Several");
    several->AddComponent<SoundClips>()->clips = {eSoundClips::Bark_1, eSoundClips::Bark_2};

    engine::AnimationEvent event;
    // The event names its handler by text, and both component types answer to the same name.
    event.function = "PlaySound";
    engine::AnimationHooks::Send(*single, event);
    // Set after the first send. The list takes this number as its index, so 1 gives Bark_2, while
    // the single clip needs no number.
    event.intParameter = 1;
    engine::AnimationHooks::Send(*several, event);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Pop_Open", "Bark_2"}));
}

TEST_F(ClipComponents, EveryClipComponentIsSilentWhileEffectsAreMuted) {
    // Muted before the components are added, so a sound made while one is being attached would be
    // noticed too.
    sound->MuteSound();
    engine::SceneObject* control = Control("Muted");
    control->AddComponent<SubscribeSoundClip>()->clip = eSoundClips::Pop_Open;
    control->AddComponent<ButtonSubscribeAndPlay>()->clip = eSoundClips::Pop_Open;
    control->AddComponent<SubscribeRandomSoundClip>()->clips = {eSoundClips::Bark_1};
    control->AddComponent<SoundClips>()->clips = {eSoundClips::Bark_1};
    control->AddComponent<OnEnablePlaySound>();
    // One click reaches all three components that listen to the button. The clip list does not, so
    // it is called directly below.
    Click(control);
    control->GetComponent<SoundClips>()->PlaySound(0);
    EXPECT_TRUE(Plays().empty());
}

// Scene data names clips by their ids and wires the manager's sources by reference.
TEST_F(ClipComponents, SceneDataBindsTheManagerAndClipComponentsByName) {
    // The process id in the name keeps test runs at the same time from sharing, or deleting, each
    // other's directory.
    const auto root = std::filesystem::temp_directory_path() / ("mirth-sound-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs" / "Sound.json") << R"({
      "name": "Sound",
      "components": [ { "type": "SoundManager", "IntroSource": "#Intro", "MusicSource": "#Music",
                        "IntroMusicClip": "AudioClips/Bell", "MainLoopClip": "AudioClips/MIRTHHOOFS_MUSIC_LOOP" } ],
      "children": [
        { "name": "Intro", "components": [ { "type": "AudioSource" } ] },
        { "name": "Music", "components": [ { "type": "AudioSource" } ] },
        { "name": "Tabs", "components": [ { "type": "SoundClips", "clips": [ "Potal_Open", "COIN_BOUNCE_3" ] } ] }
      ]
    })";
    // The root has to be known before the load below, which finds the prefab by its path under it.
    engine::Resources::AddRoot(root);
    engine::SceneObject* made = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Sound"));
    // Removed before the first assertion that can end the test early, so a failure leaves no files
    // behind. The object is already built by then.
    std::filesystem::remove_all(root);
    ASSERT_NE(made, nullptr);
    Step();

    auto* manager = made->GetComponent<SoundManager>();
    // "#Music" in the data refers to the object of that name inside the same prefab, and the field
    // receives the AudioSource on it.
    EXPECT_EQ(manager->MusicSource.Get(), made->Find("Music")->GetComponent<engine::AudioSource>());
    ASSERT_NE(manager->MainLoopClip, nullptr);
    EXPECT_EQ(manager->MainLoopClip->name(), "MIRTHHOOFS_MUSIC_LOOP");
    // Clip ids are written by name in the data and must arrive as the matching enum values in the
    // same order.
    EXPECT_EQ(made->Find("Tabs")->GetComponent<SoundClips>()->clips,
              (std::vector<eSoundClips>{eSoundClips::Potal_Open, eSoundClips::COIN_BOUNCE_3}));
    EXPECT_EQ(SoundManager::instance.Get(), sound);  // the first manager to start stays the one
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

}  // namespace
}  // namespace sound_test
