/*
 * Ties the panel's controls to the sound manager and to the int flags in the preference store.
 * Awake attaches the listeners, OnEnable fills the controls from the stored state without firing
 * them, and a later change by the player runs the matching setter. FixedUpdate watches the slider
 * and keeps the sound switch in line with it. The flags are stored inverted: a toggle that is on
 * writes 0.
 */
#include "core/settings/Settings.h"

#include <cmath>
#include <variant>

#include "core/localisation/LanguageWizard.h"
#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Log.h"

namespace {

SoundManager* Sound() {
    SoundManager* sound = SoundManager::instance.Get();
    if (!sound) engine::Log::Warning("Settings: no sound manager; the volume is left as it is");
    return sound;
}

void WriteFlag(const char* key, const engine::Ref<engine::Toggle>& toggle) {
    // The keys say blocked while the toggles say allowed, so on writes 0 and off writes 1; an
    // unset toggle writes nothing.
    if (toggle) engine::Prefs().SetInt(key, toggle->isOn() ? 0 : 1);
}

}  // namespace

void Settings::Fields(engine::FieldBinder& f) {
    f("VolumeSlider", VolumeSlider);
    f("NotificationToggle", NotificationToggle);
    f("PoopToogle", PoopToogle);
    f("CatPin", CatPin);
    f("DroppingsToggle", DroppingsToggle);
}

// Each control answers the player's change; the panel's own redraws notify nobody.
void Settings::Awake() {
    if (VolumeSlider) Listen(VolumeSlider->onValueChanged, [this](float) { SetVolume(); });
    if (PoopToogle) Listen(PoopToogle->onValueChanged, [this](bool) { ToggleSound(); });
    if (NotificationToggle) Listen(NotificationToggle->onValueChanged, [this](bool) { ToggleNotification(); });
    if (CatPin) Listen(CatPin->onValueChanged, [this](bool) { ToogleCatPin(); });
    if (DroppingsToggle) Listen(DroppingsToggle->onValueChanged, [this](bool) { TogglePoop(); });
}

void Settings::OnEnable() {
    SoundManager* sound = Sound();
    // With no sound manager the panel opens showing silence, and nothing is written.
    const float volume = sound ? sound->GetMusicVolume() : 0;
    if (VolumeSlider) VolumeSlider->SetValueWithoutNotify(volume);
    if (NotificationToggle) NotificationToggle->SetIsOnWithoutNotify(!Blocked(NotificationLockKey));
    if (PoopToogle) PoopToogle->SetIsOnWithoutNotify(volume != 0);
    if (CatPin) CatPin->SetIsOnWithoutNotify(!Blocked(CatPinBlockedKey));
    if (DroppingsToggle) DroppingsToggle->SetIsOnWithoutNotify(!Blocked(PoopBlockedKey));
    catPinEnabled = CatPin && CatPin->isOn();
}

// Whichever control changed the volume, the sound switch shows whether the game is audible.
void Settings::FixedUpdate() {
    if (!VolumeSlider || VolumeSlider->value() == oldVolumeCheck) return;
    oldVolumeCheck = VolumeSlider->value();
    if (PoopToogle) PoopToogle->SetIsOnWithoutNotify(oldVolumeCheck != 0);
}

bool Settings::Blocked(const char* key) {
    const auto stored = engine::Prefs().Value(key);
    // A key never written counts as not blocked, so its toggle starts on.
    if (!stored) return false;
    const auto* flag = std::get_if<std::int32_t>(&*stored);
    if (!flag) {
        engine::Log::Warning(std::string("Settings: the stored \"") + key + "\" is not a whole number; it reads 0");
        return false;
    }
    // Only exactly 1 blocks; a stored 2 or -1 reads as allowed.
    return *flag == 1;
}

// Truncation makes low positions silent: 0.04 x 20 is 0.8, which becomes 0.
float Settings::SteppedVolume(float v) { return std::trunc(v * kVolumeSteps) / kVolumeSteps; }

void Settings::SetVolume() {
    if (!VolumeSlider) return;
    if (SoundManager* sound = Sound()) sound->SetMusicVolume(SteppedVolume(VolumeSlider->value()));
}

void Settings::ToggleSound() {
    if (!VolumeSlider) return;
    // The slider decides, not the switch's own state: 0.3 goes to 0, and the next tap gives 0.5,
    // not 0.3. The quiet setter fires no listener, so SetVolume must be called here.
    VolumeSlider->SetValueWithoutNotify(VolumeSlider->value() == 0 ? kHalfVolume : 0);
    SetVolume();
}

void Settings::ToggleNotification() { WriteFlag(NotificationLockKey, NotificationToggle); }

void Settings::TogglePoop() { WriteFlag(PoopBlockedKey, DroppingsToggle); }

void Settings::ToogleCatPin() {
    WriteFlag(CatPinBlockedKey, CatPin);
    catPinEnabled = CatPin && CatPin->isOn();
}

void Settings::SetEnglish() { LanguageWizard::SetLanguage(DeviceLanguage::English); }

void Settings::SetSpanish() { LanguageWizard::SetLanguage(DeviceLanguage::Spanish); }
