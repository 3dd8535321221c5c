#pragma once

// The room camera's drag and focus and the room-change dissolve, for scene files; the program calls
// it at start-up, a test in its set-up.
void RegisterCameraComponents();
