#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, back to front. "Default" and "UI" always exist.
class SortingLayers {
public:
    // Position of the layer in the drawing order; an unknown name warns once and sorts as "Default".
    static int IndexOf(std::string_view name);
    static void Set(std::vector<std::string> backToFront);
};

}  // namespace engine
