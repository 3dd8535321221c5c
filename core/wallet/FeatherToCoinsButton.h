#pragma once

#include "core/wallet/ExchangeButton.h"

// Buys `coins` coins for `feathers` gems. The coins arrive as nine single coins and then the rest,
// flying to the coin counter when the reward icons are there.
class FeatherToCoinsButton : public ExchangeButton {
public:
    static constexpr int kSingleCoins = 9;

    // The button's click.
    void ExchangeFeathers();
    void OnConfirmation() override;
    static void FaintExchange();
    static void TriggerExchange(int rest);

protected:
    bool CanPay() const override;
};
