#pragma once

#include "engine/scene/Component.h"

// A window's close button: its click runs the back action, which closes the top-most open window.
class CloseBackBTN : public engine::Component {
public:
    // Listens to the animated button on this object, else to its plain button.
    void Start() override;
    void CloseWindow();
};
