#pragma once

#include "engine/scene/Component.h"

// The pet album window, as the main canvas opens it: a window with no behaviour of its own.
class CatLogWindow : public engine::Component {};
