#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/time/GameClock.h"

namespace engine {

class Component;
class Sequence;
class SequenceScheduler;

namespace detail {

enum class WaitKind { None, GameTime, RealTime, NextFrame, FixedStep, EndOfFrame, Other };

struct SequenceState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;          // valid while the sequence runs: stopping precedes owner death
    SequenceScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    Ticks resumeAt = 0;
    std::int64_t yieldFrame = 0;
    bool running = false;                // its body is executing right now
    bool finished = false;               // ended or stopped
    bool stopRequested = false;          // stopped from inside: ends at its next wait
    std::vector<std::weak_ptr<SequenceState>> waiters;     // sequences awaiting this one
    std::vector<std::weak_ptr<SequenceState>> children;    // sequences awaited inline (stop with it)
};

}  // namespace detail

// A timed behaviour written top to bottom as a C++20 coroutine:
//   engine::Sequence Blink() { while (true) { Toggle(); co_await engine::Wait(0.5f); } }
// Take parameters by value: references dangle once the sequence waits. Name a capturing lambda
// before awaiting on it (g++ 12 miscompiles a capturing lambda temporary inside co_await).
class Sequence {
public:
    struct promise_type {
        std::shared_ptr<detail::SequenceState> state = std::make_shared<detail::SequenceState>();

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return static_cast<bool>(handle); }

private:
    friend class SequenceScheduler;
    explicit Sequence(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle, {}); }

    std::coroutine_handle<promise_type> handle;
};

// Refers to a started sequence; reads as not running once it ended or was stopped.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<detail::SequenceState> state) : state(std::move(state)) {}
    bool running() const {
        auto s = state.lock();
        return s && !s->finished;
    }
    explicit operator bool() const { return running(); }
    const std::weak_ptr<detail::SequenceState>& State() const { return state; }
    void Reset() { state.reset(); }

private:
    std::weak_ptr<detail::SequenceState> state;
};

namespace detail {

// Waits in the frame pass (game time, real time, next frame), after a fixed step, or at the end of
// the frame.
struct TimedAwaiter {
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h);
    void await_resume() const noexcept {}
};

// Waits for another sequence: one started here (inline, it stops with this one) or one running
// elsewhere (by handle). A stopped one ends the wait too.
struct SequenceAwaiter {
    Sequence inlineSequence;
    std::weak_ptr<SequenceState> target;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Sequence::promise_type> h);
    void await_resume() const noexcept {}
};

}  // namespace detail

// Resumes in the frame pass of the first frame whose game clock has reached the waiting frame's
// clock plus `seconds`; a wait of 0 still resumes at the next frame.
inline detail::TimedAwaiter Wait(float seconds) { return {detail::WaitKind::GameTime, seconds}; }
// The same on the real clock, which game-time scaling and pauses do not stop.
inline detail::TimedAwaiter WaitReal(float seconds) { return {detail::WaitKind::RealTime, seconds}; }
inline detail::TimedAwaiter NextFrame() { return {detail::WaitKind::NextFrame, 0}; }
// After the next fixed step's physics and contacts.
inline detail::TimedAwaiter NextFixedStep() { return {detail::WaitKind::FixedStep, 0}; }
// After the frame's destruction pass and rendering, before it is shown.
inline detail::TimedAwaiter EndOfFrame() { return {detail::WaitKind::EndOfFrame, 0}; }

inline detail::SequenceAwaiter operator co_await(Sequence&& inlineSequence) {
    return {std::move(inlineSequence), {}};
}
inline detail::SequenceAwaiter operator co_await(const SequenceHandle& handle) { return {Sequence(), handle.State()}; }

}  // namespace engine
