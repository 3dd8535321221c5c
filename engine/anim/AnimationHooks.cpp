#include "engine/anim/AnimationHooks.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

std::map<std::string, std::vector<std::function<bool(Component&, const AnimationEvent&)>>, std::less<>>& Table() {
    static std::map<std::string, std::vector<std::function<bool(Component&, const AnimationEvent&)>>, std::less<>>
        table;
    return table;
}

}  // namespace

void AnimationHooks::Add(std::string name, Hook hook) { Table()[std::move(name)].push_back(std::move(hook)); }

void AnimationHooks::Send(SceneObject& object, const AnimationEvent& event) {
    bool received = false;
    auto it = Table().find(event.function);
    if (it != Table().end()) {
        // A hook may add components or change the object: walk a copy that keeps them alive.
        const std::vector<std::shared_ptr<Component>> components = object.components();
        for (const auto& component : components) {
            for (const Hook& hook : it->second) {
                if (hook(*component, event)) {
                    received = true;
                    break;  // one call per component, even when a base class registered it too
                }
            }
        }
    }
    if (!received) {
        Log::Warning("Animation event '" + event.function + "' on '" + object.name() + "' has no receiver");
    }
}

}  // namespace engine
