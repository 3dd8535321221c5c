#pragma once

#include "engine/scene/Component.h"

// Marks a game-name label of the promotion panels; it does nothing itself.
class OrvoCrossGameTMName : public engine::Component {};
