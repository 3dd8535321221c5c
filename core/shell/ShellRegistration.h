#pragma once

// The interface shell's components for scene files: the main canvas, the pop-up stack with its
// helpers and the first frame; the program calls it at start-up, a test in its set-up.
void RegisterShellComponents();
