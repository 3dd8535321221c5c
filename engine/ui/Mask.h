#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the element's children to its rectangle (drawn and tapped); its own graphic shows unless
// showMaskGraphic is off.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
    void Fields(FieldBinder& fields) override;
};

}  // namespace engine
