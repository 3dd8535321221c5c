/*
 * Runs sequences and delayed calls for their owning components. A started sequence runs straight
 * to its first wait, whose awaiter parks it in the frame, fixed-step or end-of-frame list; the
 * matching pass resumes it once the clock allows. Finish is the common end for sequences that
 * return, fail or are stopped: it destroys the frame and resumes whoever awaited it. The clock
 * must be advanced before a pass, since readiness is judged by its counts and times.
 */
#include "engine/time/SequenceScheduler.h"

#include <algorithm>

#include "engine/util/Log.h"

namespace engine {

using detail::SequenceState;
using detail::WaitKind;

// Ends what is left without resuming any waiters itself. Setting finished first makes a Stop on
// the same sequence from a destructor in its frame return at once, and the handle test skips a
// frame that is already gone.
SequenceScheduler::~SequenceScheduler() {
    auto all = std::move(byOwner);
    for (auto& [owner, states] : all) {
        for (auto& state : states) {
            state->finished = true;
            if (state->handle) state->handle.destroy();
            state->handle = {};
        }
    }
}

SequenceScheduler::StatePtr SequenceScheduler::Launch(Component* owner, Sequence sequence) {
    // From here the state, not the Sequence object, is responsible for the frame, and Finish has
    // to destroy it.
    auto handle = sequence.Release();
    StatePtr state = handle.promise().state;
    state->handle = handle;
    state->owner = owner;
    state->scheduler = this;
    // Registered before the body runs, so StopAll called from inside finds it and Finish can
    // remove it if it ends without waiting.
    byOwner[owner].push_back(state);
    Resume(state);  // runs the body up to its first wait
    return state;
}

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
    if (!sequence.valid()) return {};
    return SequenceHandle(Launch(owner, std::move(sequence)));
}

// Starts a sequence on behalf of the one awaiting it. The child takes over the parent's owner, so
// StopAll reaches both, and is listed in the parent's children, so finishing the parent ends it
// too. It may already be finished on return, which the awaiter checks.
SequenceScheduler::StatePtr SequenceScheduler::StartInline(const StatePtr& parent, Sequence sequence) {
    if (!sequence.valid()) return {};
    auto handle = sequence.Release();
    StatePtr child = handle.promise().state;
    child->handle = handle;
    child->owner = parent->owner;
    child->scheduler = this;
    byOwner[parent->owner].push_back(child);
    parent->children.push_back(child);
    Resume(child);
    return child;
}

void SequenceScheduler::Resume(const StatePtr& state) {
    if (state->finished || !state->handle) return;
    state->wait = WaitKind::None;
    state->running = true;
    state->handle.resume();
    state->running = false;
    // The final suspension keeps an ended coroutine's frame alive, so it still needs Finish. A
    // stop requested while the body ran also takes effect here, now that the body is suspended.
    if (state->handle.done() || state->stopRequested) Finish(state);
}

void SequenceScheduler::Finish(const StatePtr& state) {
    if (state->finished) return;
    // Set before the children are finished: each of them resumes its waiters, this sequence among
    // them, and the flag keeps it from being resumed in the middle of its own ending.
    state->finished = true;
    for (auto& weakChild : state->children) {
        if (auto child = weakChild.lock()) Finish(child);
    }
    // Destroying the frame runs its destructors, so scope guards restore what they hold.
    if (auto handle = std::exchange(state->handle, {})) handle.destroy();
    if (auto it = byOwner.find(state->owner); it != byOwner.end()) {
        std::erase(it->second, state);
        // Dropping the empty list leaves no entry behind for an owner without sequences.
        if (it->second.empty()) byOwner.erase(it);
    }
    auto waiters = std::move(state->waiters);
    for (auto& weakWaiter : waiters) {
        auto waiter = weakWaiter.lock();
        // A waiter goes on within this call, not in a later pass. One that ended meanwhile or no
        // longer waits for a sequence is passed over.
        if (waiter && !waiter->finished && waiter->wait == WaitKind::Other) Resume(waiter);
    }
}

void SequenceScheduler::Stop(const std::weak_ptr<SequenceState>& sequence) {
    auto state = sequence.lock();
    if (!state || state->finished) return;
    if (state->running) {
        state->stopRequested = true;  // it is on the stack: it ends at its next wait
        return;
    }
    Finish(state);
}

void SequenceScheduler::StopAll(Component* owner) {
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return;
    auto states = it->second;  // Finish edits the owner's list
    for (auto& state : states) Stop(state);
}

std::size_t SequenceScheduler::RunningCount() const {
    std::size_t count = 0;
    for (const auto& [owner, states] : byOwner) count += states.size();
    return count;
}

// Files the state under the pass that can end its wait. A wait for another sequence needs no list,
// because Finish resumes it directly.
void SequenceScheduler::Park(const StatePtr& state) {
    state->scheduler = this;
    switch (state->wait) {
        case WaitKind::GameTime:
        case WaitKind::RealTime:
        case WaitKind::NextFrame: framePass.push_back(state); break;
        case WaitKind::FixedStep: fixedPass.push_back(state); break;
        case WaitKind::EndOfFrame: endOfFramePass.push_back(state); break;
        case WaitKind::None:
        case WaitKind::Other: break;
    }
}

// Time waits need both a later frame and the due time. Wait(0.5) begun at 1,000,000 game ticks is
// due at 1,500,000: a frame at 1,490,000 leaves it parked and one at 1,510,000 resumes it. For
// fixed steps yieldFrame holds a step count, not a frame count.
bool SequenceScheduler::Ready(const SequenceState& state) const {
    switch (state.wait) {
        case WaitKind::GameTime: return clock.frameCount > state.yieldFrame && clock.gameTicks >= state.resumeAt;
        case WaitKind::RealTime: return clock.frameCount > state.yieldFrame && clock.realTicks >= state.resumeAt;
        case WaitKind::NextFrame: return clock.frameCount > state.yieldFrame;
        case WaitKind::FixedStep: return clock.fixedStepCount > state.yieldFrame;
        case WaitKind::EndOfFrame: return true;
        case WaitKind::None:
        case WaitKind::Other: return false;
    }
    return false;
}

void SequenceScheduler::RunPass(std::vector<StatePtr>& pass) {
    // Sequences that wait again during the pass land in the fresh list and wait for the next one.
    auto current = std::move(pass);
    pass.clear();
    for (auto& state : current) {
        // Finish doesn't search the pass lists, so a sequence stopped while parked is dropped
        // here.
        if (state->finished) continue;
        if (Ready(*state)) {
            Resume(state);
        } else {
            // Goes back in its turn, which keeps the relative order of those still waiting.
            pass.push_back(state);
        }
    }
}

void SequenceScheduler::RunFramePass() { RunPass(framePass); }
void SequenceScheduler::RunFixedStepPass() { RunPass(fixedPass); }
void SequenceScheduler::RunEndOfFramePass() { RunPass(endOfFramePass); }

void SequenceScheduler::Invoke(Component* owner, std::string name, Ticks delay, std::function<void()> call) {
    // The current frame is stored so that a call made in frame 10 with no delay runs in frame 11
    // at the earliest.
    delayedCalls.push_back({nextCallId++, owner, std::move(name), clock.gameTicks + delay, clock.frameCount,
                            std::move(call)});
}

void SequenceScheduler::CancelInvoke(Component* owner) {
    for (auto& call : delayedCalls) {
        // Only flagged, not erased: a delayed call may cancel others while RunDelayedCalls is
        // walking the vector by index. An entry flagged before its turn is skipped.
        if (call.owner == owner) call.cancelled = true;
    }
}

void SequenceScheduler::CancelInvoke(Component* owner, const std::string& name) {
    for (auto& call : delayedCalls) {
        if (call.owner == owner && call.name == name) call.cancelled = true;
    }
}

bool SequenceScheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(delayedCalls.begin(), delayedCalls.end(), [&](const DelayedCall& c) {
        // Cancelled entries stay in the vector until the next sweep, so they have to be left out
        // here.
        return c.owner == owner && c.name == name && !c.cancelled;
    });
}

void SequenceScheduler::RunDelayedCalls() {
    const std::size_t count = delayedCalls.size();  // calls added by a call wait for the next pass
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& call = delayedCalls[i];
        if (call.cancelled || call.frame >= clock.frameCount || clock.gameTicks < call.due) continue;
        // Marked as spent before it runs, so IsInvoking no longer counts it from inside the call,
        // and the sweep below removes it.
        call.cancelled = true;
        auto run = std::move(call.call);  // the vector may grow while it runs
        run();
    }
    // Erasing waits until the loop is over, because it would shift the entries under the index.
    std::erase_if(delayedCalls, [](const DelayedCall& c) { return c.cancelled; });
}

}  // namespace engine
