#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/util/Log.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Background", "Default", "Foreground", "UI"};
    return layers;
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return static_cast<int>(it - layers.begin());
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second) {
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawing it with \"Default\"");
    }
    return IndexOf("Default");
}

void SortingLayers::Set(std::vector<std::string> backToFront) {
    for (const char* required : {"Default", "UI"}) {
        if (std::find(backToFront.begin(), backToFront.end(), required) == backToFront.end()) {
            backToFront.push_back(required);
        }
    }
    Layers() = std::move(backToFront);
}

}  // namespace engine
