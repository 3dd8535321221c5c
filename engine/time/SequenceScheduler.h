/*
 * Declares the scheduler that keeps sequences and delayed calls by owning component and moves them
 * on through separate passes of the frame. Start takes a sequence over and returns a handle. A
 * suspending sequence gets back in through Park, and each of the three pass lists belongs to one
 * Run pass. Named delayed calls sit in a list of their own with their own run method.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/time/GameClock.h"
#include "engine/time/Sequence.h"

namespace engine {

class Component;

// Runs the world's sequences and delayed calls at their points of the frame.
class SequenceScheduler {
public:
    explicit SequenceScheduler(const GameClock& clock) : clock(clock) {}
    ~SequenceScheduler();
    // Copying is off: a copy would hold the same shared sequence states in two schedulers.
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    SequenceHandle Start(Component* owner, Sequence sequence);
    // Taking a weak pointer lets a caller keep hold of a sequence without keeping its state alive.
    void Stop(const std::weak_ptr<detail::SequenceState>& sequence);
    void StopAll(Component* owner);
    std::size_t RunningCount() const;

    void RunFramePass();        // game-time, real-time and next-frame waits
    void RunFixedStepPass();    // after a fixed step's physics and contacts
    void RunEndOfFramePass();

    void Invoke(Component* owner, std::string name, Ticks delay, std::function<void()> call);
    void CancelInvoke(Component* owner);
    void CancelInvoke(Component* owner, const std::string& name);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    void RunDelayedCalls();

    // Called by the awaiters of a suspending sequence.
    void Park(const std::shared_ptr<detail::SequenceState>& state);
    std::shared_ptr<detail::SequenceState> StartInline(const std::shared_ptr<detail::SequenceState>& parent,
                                                       Sequence sequence);

private:
    using StatePtr = std::shared_ptr<detail::SequenceState>;
    StatePtr Launch(Component* owner, Sequence sequence);
    void Resume(const StatePtr& state);
    void Finish(const StatePtr& state);
    bool Ready(const detail::SequenceState& state) const;
    void RunPass(std::vector<StatePtr>& pass);

    struct DelayedCall {
        std::uint64_t id;
        Component* owner;
        std::string name;
        Ticks due;
        std::int64_t frame;
        std::function<void()> call;
        bool cancelled = false;
    };

    // Held by reference, so the clock must outlive the scheduler.
    const GameClock& clock;
    // The keys are plain pointers and keep no component alive.
    std::unordered_map<Component*, std::vector<StatePtr>> byOwner;  // every unfinished sequence
    std::vector<StatePtr> framePass, fixedPass, endOfFramePass;
    std::vector<DelayedCall> delayedCalls;
    std::uint64_t nextCallId = 1;
};

}  // namespace engine
