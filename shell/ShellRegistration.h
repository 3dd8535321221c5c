#pragma once

// The shell's components for scene files: the main canvas, the main menu and the first frame; the
// program calls it at start-up, a test in its set-up.
void RegisterShellComponents();
