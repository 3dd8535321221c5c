/*
 * Suspends coroutines and records what they wait for. A timed wait notes its due time and parks
 * the state with the scheduler; a wait for another sequence registers as a waiter on that one. A
 * Sequence owns its coroutine frame only until the scheduler releases it.
 */
#include "engine/time/Sequence.h"

#include <exception>

#include "engine/time/SequenceScheduler.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

namespace engine {

// Logging without rethrowing lets the coroutine reach its final suspension, so the scheduler
// finishes it like one that returned.
void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A sequence stopped on an error: ") + e.what());
    } catch (...) {
        Log::Error("A sequence stopped on an unknown error");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle) handle.destroy();  // never started
}

namespace detail {

void TimedAwaiter::await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
    SequenceState& state = *h.promise().state;
    const GameClock& clock = Time::Clock();
    state.wait = kind;
    // Remembers the count at the time of waiting; the scheduler demands a higher one, so even a
    // zero wait can't end in the same frame or step.
    state.yieldFrame = kind == WaitKind::FixedStep ? clock.fixedStepCount : clock.frameCount;
    if (kind == WaitKind::GameTime) state.resumeAt = clock.gameTicks + SecondsToTicks(seconds);
    if (kind == WaitKind::RealTime) state.resumeAt = clock.realTicks + SecondsToTicks(seconds);
    if (state.stopRequested || !state.scheduler) return;  // ends as soon as it is back with the scheduler
    state.scheduler->Park(h.promise().state);
}

bool SequenceAwaiter::await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
    auto& self = h.promise().state;
    // Returning true leaves the coroutine suspended, and control returns to the scheduler's
    // Resume, which finishes it if a stop was requested.
    if (self->stopRequested || !self->scheduler) return true;
    std::shared_ptr<SequenceState> other = inlineSequence.valid()
                                               ? self->scheduler->StartInline(self, std::move(inlineSequence))
                                               : target.lock();
    // An inline sequence may already have run to its end inside StartInline; returning false
    // continues the awaiting body at once.
    if (!other || other->finished) return false;  // nothing left to wait for
    self->wait = WaitKind::Other;
    other->waiters.push_back(self);
    return true;
}

}  // namespace detail
}  // namespace engine
