#pragma once

// The sound service and the clip components for scene files, and the calls that animations make
// on them ("PlaySound"); the program calls it at start-up, a test in its set-up.
void RegisterSoundComponents();
