#pragma once

#include "engine/scene/Component.h"

// An authoring mark (a dropping icon above the object); the running game shows nothing.
class DrawGizmo : public engine::Component {};
