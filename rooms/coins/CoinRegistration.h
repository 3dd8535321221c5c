#pragma once

// The room coins' components, by the names scene data uses.
void RegisterCoinComponents();
