#pragma once

// The pop-up stack, the yes/no dialog, the small window helpers and what the scene's buttons call on them.
void RegisterPopUpComponents();
