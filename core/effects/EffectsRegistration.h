#pragma once

// The reward icons, particle bursts and flash for scene files; the program calls it at start-up,
// a test in its set-up.
void RegisterEffectsComponents();
