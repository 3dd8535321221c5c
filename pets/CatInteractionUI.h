#pragma once

#include "engine/scene/Component.h"

// The care window on the main canvas. Here: the two flags the room camera and the active pet read
// while a care action runs; the window itself comes with pet care.
class CatInteractionUI : public engine::Component {
public:
    // A care action is in progress or its pointer is still down: no panning, no taps on pets.
    static inline bool OnInteraction = false;
    // A care tool is running.
    static inline bool checkMouseDown = false;
};
