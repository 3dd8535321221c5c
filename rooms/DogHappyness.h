#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// How happy the loaded room's active pet is, 0 to 100, kept per room. Care raises it, every
// collected trip resets it, and the reveal reads it for bonus coins. Until two trips are collected
// the pet is always fully happy. Shown as a filling heart and a percentage, and handed to the
// pet's animator.
class DogHappyness : public engine::Component {
public:
    static constexpr int MaxHappyness = 100;

    // The last one created.
    static inline engine::Ref<DogHappyness> instance;
    // The value shown now, for the pet's animator.
    static inline engine::Event<int> OnHappynessSet;

    static std::string HappyKey(int room) { return "HappyLevelRoom_" + std::to_string(room); }

    void Fields(engine::FieldBinder& f) override;
    void Awake() override { instance = self<DogHappyness>(); }

    // Shows the loaded room's stored value at once; writes nothing.
    void CheckHappyness();
    // Both save the clamped result and count it up or down over half a second.
    void AddHappyness(int value);
    void SetHappyness(int value);
    int GetHappyness() const { return happynessValue; }
    void UpdateHappyness(bool updateOverTime);

    engine::Ref<engine::Image> heartFill;
    engine::Ref<engine::Label> happyText;
    int happynessValue = 0;
    // Where the running count starts: the target before the last change.
    int oldHappynessValue = 0;

private:
    // A fresh player's pet is always fully happy.
    static int Forced(int value);
    void Save();
    void Show(int value);
    engine::Sequence ChangeHappyness();

    engine::SequenceHandle changing;
};
