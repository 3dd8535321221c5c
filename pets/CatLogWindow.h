#pragma once

#include "engine/scene/Component.h"

// The pet album window. Here: the type the main canvas opens; the album comes with pet care.
class CatLogWindow : public engine::Component {};
