#pragma once

#include "engine/scene/Component.h"

// The room selector window. Here: the type the pop-up manager keeps it as; the carousel, the
// prices and the dropdown come with room progression.
class RoomSelectorUI : public engine::Component {};
