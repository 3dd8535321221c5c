#pragma once

#include "engine/scene/Component.h"

// Opens the safe-box window of the main canvas as a pop-up, with a tap sound.
class OpenCanvas : public engine::Component {
public:
    void OpenSafeBox();
};
