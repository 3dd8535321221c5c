/*
 * Checks the settings panel against the preference store. The volume stepping is tested as a plain
 * function, and the rest runs a real panel in a harness scene beside a started sound manager.
 * Opening the panel fills the controls from the store, and moving a control writes back at once.
 * The notification, pin and droppings flags are stored the other way round from their toggles: 1
 * means blocked, so a missing key leaves the toggle on.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/localisation/LanguageWizard.h"
#include "core/settings/Settings.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/Harness.h"

namespace {

// The settings panel with its slider and four toggles, beside a started sound manager.
class SettingsPanel : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp, so a test can plant stored values before the
    // panel first reads them.
    void Make() {
        engine::SceneObject* soundObject = h.Create("SoundManager");
        sound = soundObject->AddComponent<SoundManager>();
        sound->MusicSource = engine::RefTo(h.Create("Music", soundObject)->AddComponent<engine::AudioSource>());
        sound->IntroSource = engine::RefTo(h.Create("Intro", soundObject)->AddComponent<engine::AudioSource>());
        // Lets the sound manager start with its sources in place before the panel opens beside it.
        h.Step();
        panelObject = h.Create("Settings");
        // The panel stays hidden while its controls are attached. Open() at the end shows it once
        // every reference is set; shown earlier, it would come up with controls missing.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<Settings>();
        panel->VolumeSlider = engine::RefTo(h.Create("VolumeSlider", panelObject)->AddComponent<engine::Slider>());
        panel->NotificationToggle = Toggle("NotificationToggle");
        panel->PoopToogle = Toggle("SoundToggle");
        panel->CatPin = Toggle("PinToggle");
        panel->DroppingsToggle = Toggle("DroppingsToggle");
        Open();
    }
    // The toggle becomes a child of the panel, so it is hidden and shown along with it.
    engine::Ref<engine::Toggle> Toggle(const char* name) {
        return engine::RefTo(h.Create(name, panelObject)->AddComponent<engine::Toggle>());
    }
    void Open() {
        panelObject->SetActive(true);
        h.Step(2);
    }
    void Close() { panelObject->SetActive(false); }
    float Stored() { return h.store().GetFloat("MUSIC_LEVEL"); }

    test::Harness h;
    SoundManager* sound = nullptr;
    engine::SceneObject* panelObject = nullptr;
    Settings* panel = nullptr;
};

TEST(SettingsVolume, TheSliderStepsDownToTwentieths) {
    struct Case {
        float slider, volume;
    };
    // The step goes down, not to the nearest: 0.57 lies between 0.55 and 0.60 and gives 0.55, and
    // 0.999 gives 0.95 rather than 1. The exact steps 0.05 and 0.5 are here because float error in
    // the division could drop them one step too low.
    for (const Case& c : {Case{0.57f, 0.55f}, Case{0.999f, 0.95f}, Case{1.0f, 1.0f}, Case{0.0f, 0.0f},
                          Case{0.049f, 0.0f}, Case{0.05f, 0.05f}, Case{0.5f, 0.5f}}) {
        EXPECT_FLOAT_EQ(Settings::SteppedVolume(c.slider), c.volume) << c.slider;
    }
}

TEST_F(SettingsPanel, AFreshInstallOpensAtTheStartVolumeWithEverythingOn) {
    Make();
    // Nothing is stored yet, so this is the default level.
    EXPECT_FLOAT_EQ(panel->VolumeSlider->value(), 0.8f);
    for (const auto& toggle : {panel->NotificationToggle, panel->PoopToogle, panel->CatPin, panel->DroppingsToggle}) {
        EXPECT_TRUE(toggle->isOn()) << toggle->object().name();
    }
    EXPECT_TRUE(Settings::catPinEnabled);
    // Filling the toggles on opening must not count as the player changing them, or the defaults
    // would be saved as choices.
    EXPECT_FALSE(h.store().HasKey("NOTIFLOCK")) << "opening writes nothing";
}

TEST_F(SettingsPanel, MovingTheSliderStoresTheSteppedVolumeAndTheSoundSwitchFollows) {
    Make();
    panel->VolumeSlider->SetValue(0.57f);
    // The slider and the store differ on purpose: the slider stays at 0.57 while the stored level
    // is 0.55.
    EXPECT_FLOAT_EQ(Stored(), 0.55f);
    EXPECT_FLOAT_EQ(panel->VolumeSlider->value(), 0.57f) << "the slider keeps the player's place";
    panel->VolumeSlider->SetValue(0);
    // The switch is checked after a few frames, which give it time to follow the slider down to
    // zero.
    h.Step(3);
    EXPECT_FALSE(panel->PoopToogle->isOn()) << "a silent game shows the sound off";
}

TEST_F(SettingsPanel, TheSoundSwitchSilencesThenGivesHalfVolume) {
    Make();
    panel->VolumeSlider->SetValue(0.57f);
    panel->PoopToogle->SetIsOn(false);  // the player's tap
    EXPECT_FLOAT_EQ(panel->VolumeSlider->value(), 0);
    EXPECT_FLOAT_EQ(Stored(), 0);
    // Switching on again does not bring back the earlier 0.55; the level before the silence is not
    // remembered, and half volume is used instead.
    panel->PoopToogle->SetIsOn(true);
    EXPECT_FLOAT_EQ(panel->VolumeSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(Stored(), 0.5f);
}

TEST_F(SettingsPanel, EachToggleWritesItsFlagAndReadsItBackWhenOpened) {
    Make();
    panel->NotificationToggle->SetIsOn(false);
    panel->CatPin->SetIsOn(false);
    panel->DroppingsToggle->SetIsOn(false);
    // A toggle that is off stores 1, because the key says blocked and not enabled.
    EXPECT_EQ(h.store().GetInt("NOTIFLOCK"), 1);
    EXPECT_EQ(h.store().GetInt("CatPinBlocked"), 1);
    EXPECT_EQ(h.store().GetInt("PoopBlocked"), 1);
    EXPECT_FALSE(Settings::catPinEnabled);
    // The panel is hidden and shown again, so toggles that fell back to their defaults on opening
    // would be caught here.
    Close();
    Open();
    EXPECT_FALSE(panel->NotificationToggle->isOn());
    EXPECT_FALSE(panel->CatPin->isOn());
    EXPECT_FALSE(panel->DroppingsToggle->isOn());
    panel->NotificationToggle->SetIsOn(true);
    EXPECT_EQ(h.store().GetInt("NOTIFLOCK"), 0);
}

TEST_F(SettingsPanel, FlagsOfTheWrongTypeReadAsTheDefault) {
    // The wrong types go in before Make(), since the first opening is what reads them. Text and a
    // float stand where whole numbers belong, and text where the level belongs; none is converted,
    // so the toggles come up on and the volume at 0.8.
    h.store().SetString("NOTIFLOCK", "1");
    h.store().SetFloat("CatPinBlocked", 1.0f);
    h.store().SetString("MUSIC_LEVEL", "loud");
    Make();
    EXPECT_TRUE(panel->NotificationToggle->isOn());
    EXPECT_TRUE(panel->CatPin->isOn());
    EXPECT_FLOAT_EQ(panel->VolumeSlider->value(), 0.8f);
    EXPECT_TRUE(h.log().ContainsPart("\"NOTIFLOCK\" is not a whole number"));
}

TEST_F(SettingsPanel, TheShortcutsSwitchToEnglishAndSpanish) {
    Make();
    // Spanish goes first, so the later switch to English is a real change even if English was the
    // starting language.
    panel->SetSpanish();
    EXPECT_EQ(LanguageWizard::currentLanguage(), DeviceLanguage::Spanish);
    EXPECT_EQ(h.store().GetInt("SAVED_LANGUAGE"), 34);
    panel->SetEnglish();
    EXPECT_EQ(h.store().GetInt("SAVED_LANGUAGE"), 10);
}

}  // namespace
