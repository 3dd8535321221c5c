#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named sorting layer with an id of its own that stays when the layers are reordered, so data
// that names a layer by id keeps meaning the same layer.
struct SortingLayer {
    int id = 0;
    std::string name;
};

// The sorting layers, back to front. "Default" (id 0) and "UI" always exist.
class SortingLayers {
public:
    // Position of the layer in the drawing order; an unknown name warns once and sorts as "Default".
    static int IndexOf(std::string_view name);
    // The layer's id; an unknown name warns once and gives "Default"'s.
    static int IdOf(std::string_view name);
    // The name of the layer with that id; an unknown id warns once and gives "Default".
    static const std::string& NameOf(int id);
    // A list without "Default" gets it at the back and one without "UI" gets it in front, each
    // with a free id; an id given twice keeps its first layer. A test reset brings back the
    // built-in list.
    static void Set(std::vector<SortingLayer> backToFront);
};

}  // namespace engine
