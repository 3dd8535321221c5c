/*
 * Holds the loaded room's happiness as a whole number from 0 to MaxHappyness and shows it as a
 * percentage and a heart fill. CheckHappyness reads the stored value and shows it at once, while
 * AddHappyness and SetHappyness remember the old value, store the new one and let a sequence count
 * between them. Both ways end in UpdateHappyness, which raises OnHappynessSet with the final value
 * even though the count may still be running.
 */
#include "rooms/DogHappyness.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "rooms/CatTravelController.h"
#include "rooms/LoadedRoom.h"

namespace {

constexpr int kTripsBeforeMoods = 2;
constexpr float kCountSeconds = 0.5f;

std::string Percent(int value) { return std::to_string(value) + "%"; }

// The loaded room's stored value. A value no change can store was edited by hand: a warning, and
// it reads clamped (another type reads 0).
int StoredHappyness(int room) {
    const std::string key = DogHappyness::HappyKey(room);
    engine::PrefStore& prefs = engine::Prefs();
    const std::optional<engine::PrefValue> value = prefs.Value(key);
    if (value && !std::holds_alternative<std::int32_t>(*value)) {
        engine::Log::Warning("DogHappyness: \"" + key + "\" holds no whole number; it reads 0");
        return 0;
    }
    const int stored = value ? std::get<std::int32_t>(*value) : 0;
    // Only the reading is clamped; the stored value stays as it is until Save writes a new one.
    const int clamped = engine::Clamp(stored, 0, DogHappyness::MaxHappyness);
    if (clamped != stored) {
        engine::Log::Warning("DogHappyness: \"" + key + "\" holds " + std::to_string(stored) + "; it reads " +
                             std::to_string(clamped));
    }
    return clamped;
}

}  // namespace

void DogHappyness::Fields(engine::FieldBinder& f) {
    f("heartFill", heartFill);
    f("happyText", happyText);
}

// Until two trips are collected the mood is full whatever was asked for. Add and Set save the
// forced value, so a change made in that time stores MaxHappyness.
int DogHappyness::Forced(int value) {
    return CatTravelController::TravelCount() < kTripsBeforeMoods ? MaxHappyness : value;
}

void DogHappyness::CheckHappyness() {
    const int room = LoadedRoom::ID();
    happynessValue = Forced(room >= 0 ? StoredHappyness(room) : 0);
    UpdateHappyness(false);
}

void DogHappyness::AddHappyness(int value) {
    oldHappynessValue = happynessValue;
    // The sum saturates before it is clamped, so a very large `value` ends at a limit instead of
    // overflowing.
    happynessValue = Forced(engine::Clamp(engine::SaturatingAdd(happynessValue, value), 0, MaxHappyness));
    Save();
    UpdateHappyness(true);
}

void DogHappyness::SetHappyness(int value) {
    oldHappynessValue = happynessValue;
    happynessValue = Forced(engine::Clamp(value, 0, MaxHappyness));
    Save();
    UpdateHappyness(true);
}

void DogHappyness::Save() {
    const int room = LoadedRoom::ID();
    if (room < 0) {
        engine::Log::Warning("DogHappyness: no room is loaded; the happiness " + std::to_string(happynessValue) +
                             " is not kept");
        return;
    }
    engine::Prefs().SetInt(HappyKey(room), happynessValue);
}

void DogHappyness::UpdateHappyness(bool updateOverTime) {
    // Stops a count still under way, so that two sequences do not write the text and the heart in
    // turn.
    StopSequence(changing);
    if (updateOverTime) {
        changing = StartSequence(ChangeHappyness());
    } else {
        oldHappynessValue = happynessValue;
        Show(happynessValue);
    }
    OnHappynessSet(happynessValue);
}

void DogHappyness::Show(int value) {
    if (happyText) happyText->SetText(Percent(value));
    if (heartFill) heartFill->fillAmount = static_cast<float>(value) / MaxHappyness;
}

engine::Sequence DogHappyness::ChangeHappyness() {
    const int from = oldHappynessValue;
    const int to = happynessValue;
    const int total = std::abs(from - to);
    const int direction = to - from >= 0 ? 1 : -1;
    float timer = 0;
    while (timer < kCountSeconds) {
        // The factor 2 turns the half second of kCountSeconds into 0 to 1, so the two must change
        // together. From 40 to 70, a timer of 0.25 gives half of 30, and 55 is shown.
        const int step = static_cast<int>(engine::Lerp(0, static_cast<float>(total), timer * 2));
        Show(from + step * direction);
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The loop can end short of the target, since frames do not land exactly on the half second
    // and steps are cut to whole numbers; this shows the exact value.
    Show(to);
    co_await engine::NextFrame();
}
