#pragma once

// The HUD counters and the store's exchange buttons, and the clicks scene buttons bind to them.
void RegisterWalletComponents();
