#pragma once

// The save layer's developer panel for scene files; the program calls it at start-up, a test in
// its set-up.
void RegisterSaveComponents();
