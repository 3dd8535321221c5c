/*
 * Keeps one shared list of sorting layers, where position is the drawing order and the id is a
 * separate identity. Lookups by name or id scan that list and fall back to "Default", warning once
 * for each unknown value. Set replaces the list but puts "Default" and "UI" back when they are
 * missing, and the fallback relies on that.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {

namespace {

std::vector<SortingLayer> BuiltIn() { return {{1, "Background"}, {0, "Default"}, {2, "Foreground"}, {3, "UI"}}; }

std::vector<SortingLayer>& Layers() {
    static std::vector<SortingLayer> layers = BuiltIn();
    // The static initialiser registers the reset callback once, on the first call. The lambda
    // needs no capture because the list is static.
    static const bool resetRegistered = [] {
        StaticState::OnReset([] { layers = BuiltIn(); });
        return true;
    }();
    (void)resetRegistered;
    return layers;
}

// Null for an unknown name. The result points into the list, so keep it no longer than the next
// Set or reset.
const SortingLayer* Named(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find_if(layers.begin(), layers.end(), [&](const SortingLayer& layer) { return layer.name == name; });
    if (it != layers.end()) return &*it;
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second) {
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawing it with \"Default\"");
    }
    return nullptr;
}

const SortingLayer& DefaultLayer() {
    const auto& layers = Layers();
    // Dereferenced without an end check, because BuiltIn and Set both leave a "Default" in the
    // list.
    return *std::find_if(layers.begin(), layers.end(), [](const SortingLayer& layer) { return layer.name == "Default"; });
}

}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    const SortingLayer* layer = Named(name);
    // Both pointers lie in the same vector, so their difference is the position: in the built-in
    // list "Default" gives 1 although its id is 0.
    return static_cast<int>((layer ? layer : &DefaultLayer()) - Layers().data());
}

int SortingLayers::IdOf(std::string_view name) {
    const SortingLayer* layer = Named(name);
    return (layer ? *layer : DefaultLayer()).id;
}

const std::string& SortingLayers::NameOf(int id) {
    const auto& layers = Layers();
    auto it = std::find_if(layers.begin(), layers.end(), [&](const SortingLayer& layer) { return layer.id == id; });
    if (it != layers.end()) return it->name;
    static std::set<int> warned;
    if (warned.insert(id).second) {
        Log::Warning("Unknown sorting layer id " + std::to_string(id) + "; drawing it with \"Default\"");
    }
    return DefaultLayer().name;
}

void SortingLayers::Set(std::vector<SortingLayer> backToFront) {
    std::vector<SortingLayer> layers;
    std::set<int> ids;
    for (SortingLayer& layer : backToFront) {
        if (ids.insert(layer.id).second) layers.push_back(std::move(layer));
    }
    auto has = [&](std::string_view name) {
        return std::any_of(layers.begin(), layers.end(), [&](const SortingLayer& layer) { return layer.name == name; });
    };
    // Counts up from the wanted id and reserves what it finds, so two calls cannot share one: with
    // 0 and 1 taken, "Default" gets 2, then "UI" gets 3.
    auto freeId = [&](int wanted) {
        while (ids.count(wanted)) ++wanted;
        ids.insert(wanted);
        return wanted;
    };
    if (!has("Default")) layers.insert(layers.begin(), {freeId(0), "Default"});
    if (!has("UI")) layers.push_back({freeId(1), "UI"});
    Layers() = std::move(layers);
}

}  // namespace engine
