/*
 * Passes a component's requests on to the running world: enabling goes to the world itself,
 * sequences and timed calls to its scheduler. Without a world or scheduler the timing calls do
 * nothing, so they may be made while the world ends.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enable) {
    // An unchanged flag must not reach the world, or it would be asked to enable or disable the
    // component twice.
    if (isEnabled == enable) return;
    isEnabled = enable;
    World* world = World::Current();
    // With no world or owner the new flag is just stored.
    if (!world || !owner) return;
    if (enable) {
        world->EnableComponent(*this);
    } else {
        world->DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const { return enableHookActive; }

namespace {

// The running world's scheduler; none while a world ends, when the clean-up of its stopped
// sequences may still ask for timed work.
SequenceScheduler* Scheduler() {
    World* world = World::Current();
    return world ? world->runningSequences() : nullptr;
}

}  // namespace

SequenceHandle Component::StartSequence(Sequence sequence) {
    World* world = World::Current();
    // The owner is tested before it is used, and a component without one logs an empty name.
    if (!world || !owner || destroyed || !owner->live() || !owner->activeInHierarchy()) {
        Log::Warning("A sequence cannot start on the inactive object \"" + (owner ? owner->name() : std::string()) + "\"");
        return {};
    }
    SequenceScheduler* scheduler = world->runningSequences();
    // The component goes along as the key by which StopAllSequences later finds its sequences.
    return scheduler ? scheduler->Start(this, std::move(sequence)) : SequenceHandle{};
}

void Component::StopSequence(SequenceHandle& handle) {
    if (SequenceScheduler* scheduler = Scheduler()) scheduler->Stop(handle.State());
}

void Component::StopAllSequences() {
    if (SequenceScheduler* scheduler = Scheduler()) scheduler->StopAll(this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    // The scheduler counts in ticks, so the seconds are converted here; the name is what
    // CancelInvoke and IsInvoking match.
    if (SequenceScheduler* scheduler = Scheduler()) scheduler->Invoke(this, std::move(name), SecondsToTicks(seconds), std::move(call));
}

void Component::CancelInvoke() {
    if (SequenceScheduler* scheduler = Scheduler()) scheduler->CancelInvoke(this);
}

void Component::CancelInvoke(const std::string& name) {
    if (SequenceScheduler* scheduler = Scheduler()) scheduler->CancelInvoke(this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    SequenceScheduler* scheduler = Scheduler();
    return scheduler && scheduler->IsInvoking(this, name);
}

}  // namespace engine
