#pragma once

#include "engine/scene/Component.h"

// Kept for the scene data of other platforms: here it places nothing.
class ScreenPositioner : public engine::Component {};
