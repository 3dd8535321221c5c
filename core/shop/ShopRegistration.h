#pragma once

// The store's slots and the daily reward week's tiles.
void RegisterShopComponents();
