/*
 * Keeps the HUD counters in step with the wallet. Awake subscribes to the three balance events,
 * and Start then runs a first update one frame later, so the listeners are in place before it
 * makes the wallet announce its balances. Events and that first update both go through the same
 * Update methods, which set the label and bounce it.
 */
#include "core/wallet/CurrencyUI.h"

#include "core/wallet/Inventory.h"
#include "core/widgets/TweenCaller.h"
#include "engine/assets/FieldBinder.h"
#include "engine/ui/Label.h"
#include "engine/util/NumberFormat.h"

namespace {

void Show(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Bounce(const engine::Ref<TweenCaller>& tween) {
    if (tween) tween->CallTween(0);
}

// A balance of 0 stays still: it was spent or never earned.
void ShowBalance(const engine::Ref<engine::Label>& label, const engine::Ref<TweenCaller>& tween, int value) {
    Show(label, CurrencyUI::CounterText(value));
    if (value != 0) Bounce(tween);
}

}  // namespace

std::string CurrencyUI::CounterText(int value) {
    // For example, 0 gives "0" and 12345 gives "12,345".
    return value == 0 ? std::string("0") : engine::GroupDigitsBlankForZero(value);
}

void CurrencyUI::Fields(engine::FieldBinder& f) {
    f("coinLabel", coinLabel);
    f("gemLabel", gemLabel);
    f("fishLabel", fishLabel);
    f("coinTween", coinTween);
    f("gemTween", gemTween);
    f("fishTween", fishTween);
}

void CurrencyUI::Awake() {
    // The callbacks hold a checked reference instead of a bare `this`, so one that outlives the
    // component does nothing.
    auto self = this->self<CurrencyUI>();
    Listen(Inventory::CoinCountChanged, [self](int value) {
        if (self) self->UpdateCoins(value);
    });
    Listen(Inventory::GemCountChanged, [self](int value) {
        if (self) self->UpdateGems(value);
    });
    Listen(Inventory::FishCountChanged, [self](int value) {
        if (self) self->UpdateFish(value);
    });
}

void CurrencyUI::Start() { StartSequence(FirstUpdate()); }

engine::Sequence CurrencyUI::FirstUpdate() {
    co_await engine::NextFrame();
    // Adding nothing loads the wallet (announcing both balances) and announces the coins again.
    Inventory::AddCoins(0);
    // Adding zero coins to a wallet that is already loaded announces only the coins, so the gems
    // are shown directly. The fish counter gets no first value here and waits for its event.
    UpdateGems(Inventory::GetGemCount());
}

void CurrencyUI::UpdateCoins(int value) { ShowBalance(coinLabel, coinTween, value); }
void CurrencyUI::UpdateGems(int value) { ShowBalance(gemLabel, gemTween, value); }

// Unlike the other two, this skips the grouping and the zero check: 1234 shows as "1234", and 0
// bounces too.
void CurrencyUI::UpdateFish(int value) {
    Show(fishLabel, std::to_string(value));
    Bounce(fishTween);
}
