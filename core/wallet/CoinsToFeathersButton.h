#pragma once

#include "core/wallet/ExchangeButton.h"

// Buys `feathers` gems for `coins` coins.
class CoinsToFeathersButton : public ExchangeButton {
public:
    // The button's click.
    void ExchangeCoins();
    void OnConfirmation() override;
    void TriggerExchange();

protected:
    bool CanPay() const override;
};
