#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace clips {

// Every clip the game asks for by name, in the order of its clip ids.
const std::vector<std::string>& ClipNames();

// The synthesised sound of a clip: its family (tap, coin, bell, portal, voice, music...) comes
// from its name, and the name seeds the details, so no two clips sound alike.
Synth Render(const std::string& name);

}  // namespace clips
