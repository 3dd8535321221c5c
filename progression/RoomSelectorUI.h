#pragma once

#include "engine/scene/Component.h"

// The room selector window, as the pop-up manager keeps it: a window with no behaviour of its
// own.
class RoomSelectorUI : public engine::Component {};
