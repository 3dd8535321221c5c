#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

namespace engine {
class Label;
}
class TweenCaller;

// The HUD's coin, gem and fish counters: each follows its balance and bounces when it changes.
// Its first update, a frame after it starts, is what loads the wallet. Any label or bounce left
// unset is simply not shown (the HUD has no fish counter).
class CurrencyUI : public engine::Component {
public:
    engine::Ref<engine::Label> coinLabel, gemLabel, fishLabel;
    engine::Ref<TweenCaller> coinTween, gemTween, fishTween;

    // Grouped digits ("###,###"), with 0 written out since the pattern leaves it blank.
    static std::string CounterText(int value);

    void UpdateCoins(int value);
    void UpdateGems(int value);
    // Plain digits, and it always bounces.
    void UpdateFish(int value);

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;

private:
    engine::Sequence FirstUpdate();
};
