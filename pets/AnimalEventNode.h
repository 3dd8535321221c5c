#pragma once

#include "engine/scene/Component.h"

// Where a visiting animal stands in a room: a marker only.
class AnimalEventNode : public engine::Component {};
