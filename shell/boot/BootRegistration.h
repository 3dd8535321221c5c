#pragma once

// The splash scene's components for scene files; the program calls it at start-up, a test in its
// set-up.
void RegisterBootComponents();
