#pragma once

// The room-progression and tutorial components scene files name, and the methods their buttons
// and animation events call.
void RegisterProgressionComponents();
