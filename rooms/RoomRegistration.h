#pragma once

// The room components and the room data asset that room templates name; the program calls it at
// start-up, a test in its set-up.
void RegisterRoomComponents();
