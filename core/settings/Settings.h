#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

// The settings panel: the master volume in steps of 1/20, the sound switch, the notification, pin
// and droppings toggles, and the English and Spanish shortcuts. It reads the stored values each
// time it opens and writes a key only when the player changes a control.
class Settings : public engine::Component {
public:
    static constexpr const char* NotificationLockKey = "NOTIFLOCK";
    static constexpr const char* PoopBlockedKey = "PoopBlocked";
    static constexpr const char* CatPinBlockedKey = "CatPinBlocked";
    static constexpr float kVolumeSteps = 20;
    static constexpr float kHalfVolume = 0.5f;

    // Whether the pins over walking pets show.
    static inline bool catPinEnabled = false;

    engine::Ref<engine::Slider> VolumeSlider;
    engine::Ref<engine::Toggle> NotificationToggle;  // on: notifications allowed
    engine::Ref<engine::Toggle> PoopToogle;          // on: the game is audible; a tap is the sound switch
    engine::Ref<engine::Toggle> CatPin;              // on: pins shown
    engine::Ref<engine::Toggle> DroppingsToggle;     // on: droppings allowed
    // Matches no slider value, so the first fixed step always catches up.
    float oldVolumeCheck = 11234;

    // A stored int flag of the panel: 1 means the thing is off; anything but an int reads 0.
    static bool Blocked(const char* key);
    // The whole part of v x 20, over 20: 0.57 gives 0.55, and only 1 gives 1.
    static float SteppedVolume(float v);

    void SetVolume();
    // Half volume for a silent game, silence for any other.
    void ToggleSound();
    void ToggleNotification();
    void TogglePoop();
    void ToogleCatPin();
    void SetEnglish();
    void SetSpanish();

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
};
