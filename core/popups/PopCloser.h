#pragma once

#include "engine/scene/Component.h"

// A close control: it runs the back action, which closes the top-most open window.
class PopCloser : public engine::Component {
public:
    void Close();
};
