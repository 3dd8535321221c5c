#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Draws its object's subtree as one unit at its own layer and order; inside, the usual rules.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    void Fields(FieldBinder& fields) override;
};

}  // namespace engine
