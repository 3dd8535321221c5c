#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enable) {
    if (isEnabled == enable) return;
    isEnabled = enable;
    World* world = World::Current();
    if (!world || !owner) return;
    if (enable) {
        world->EnableComponent(*this);
    } else {
        world->DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const { return enableHookActive; }

SequenceHandle Component::StartSequence(Sequence sequence) {
    World* world = World::Current();
    if (!world || !owner || destroyed || !owner->live() || !owner->activeInHierarchy()) {
        Log::Warning("A sequence cannot start on the inactive object \"" + (owner ? owner->name() : std::string()) + "\"");
        return {};
    }
    return world->sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle& handle) {
    if (World* world = World::Current()) world->sequences().Stop(handle.State());
}

void Component::StopAllSequences() {
    if (World* world = World::Current()) world->sequences().StopAll(this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    if (World* world = World::Current()) {
        world->sequences().Invoke(this, std::move(name), SecondsToTicks(seconds), std::move(call));
    }
}

void Component::CancelInvoke() {
    if (World* world = World::Current()) world->sequences().CancelInvoke(this);
}

void Component::CancelInvoke(const std::string& name) {
    if (World* world = World::Current()) world->sequences().CancelInvoke(this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    World* world = World::Current();
    return world && world->sequences().IsInvoking(this, name);
}

}  // namespace engine
