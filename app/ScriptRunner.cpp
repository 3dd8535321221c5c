/*
 * Turns parsed script commands into frame steps, hook calls, clock changes and preference reads,
 * strictly in order. Run hands each command to Execute and lets the Outcome decide: go on, stop
 * with an error, or stop because the game ended. The runner keeps no state between commands; what
 * one leaves for the next lives in the loop, the clocks, the preferences and the hooks' handlers.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "app/FrameLoop.h"
#include "app/ScriptHooks.h"
#include "engine/platform/Input.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;
using Outcome = ScriptRunner::Outcome;

// Without a precision, to_chars writes the shortest text that reads back as the same float, so a
// printed value can be used in expect-pref: 0.1f gives "0.1" and 1.0f gives "1". That form fits
// easily in 32 characters.
std::string Text(const engine::PrefValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value)).ptr;
    return std::string(buffer, end);
}

template <class Number>
std::optional<Number> Exactly(std::string_view text) {
    Number number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end must be checked too:
    // "12x" reads 12 and stops at the x, and is refused. Empty text, a leading space or plus sign
    // and an out-of-range number are refused as well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Compared in the stored value's own type: "1" matches an int 1 and a float 1.0.
bool Matches(const engine::PrefValue& stored, std::string_view expected) {
    // An empty optional equals no number, so text that does not parse counts as a mismatch.
    if (const auto* number = std::get_if<std::int32_t>(&stored)) return Exactly<std::int32_t>(expected) == *number;
    if (const auto* text = std::get_if<std::string>(&stored)) return *text == expected;
    const float value = std::get<float>(stored);
    const auto parsed = Exactly<float>(expected);
    // NaN is not equal to itself, so a stored NaN needs its own test to match an expected "nan".
    return parsed && (*parsed == value || (std::isnan(*parsed) && std::isnan(value)));
}

// Maps the hooks' convention to the runner's: no text means Done, and a text becomes Failed with
// the command named in front of it.
Outcome FromHook(const ScriptHooks::Result& result, std::string_view what) {
    if (!result) return {};
    return {Outcome::Kind::Failed, std::string(what) + ": " + *result};
}

}  // namespace

Outcome ScriptRunner::Execute(const ScriptCommand& command) {
    const Outcome ended{Outcome::Kind::Ended, {}};
    switch (command.kind) {
        case Kind::Frames:
            return loop.StepFrames(command.frames) ? Outcome{} : ended;
        case Kind::Seconds:
            if (loop.StepSeconds(command.seconds)) return {};
            // StepSeconds gives the same false for two cases; ending() separates a game that is
            // over from a clock that does not move.
            if (loop.ending()) return ended;
            return {Outcome::Kind::Failed, "seconds: game time stands still"};
        case Kind::Advance:
            // Both clocks move by the same amount, so they stay in step with each other. No frame
            // is run here.
            engine::DeviceTime().Advance(command.seconds);
            engine::TrustedTime().Advance(command.seconds);
            return {};
        case Kind::Tap:
            return FromHook(ScriptHooks::Tap(command.name), "tap " + command.name);
        case Kind::Drag:
            return Drag(command.from, command.to, "drag");
        case Kind::DragOver:
            return DragOver(command.name);
        case Kind::Key:
            return FromHook(ScriptHooks::Key(command.name), "key " + command.name);
        case Kind::Type:
            // The focused field takes it in on the next frame, as typed keys.
            engine::Input::InjectText(command.name);
            return {};
        case Kind::Screenshot:
            return FromHook(ScriptHooks::Screenshot(command.name), "screenshot " + command.name);
        case Kind::Pref: {
            const auto stored = engine::Prefs().Value(command.name);
            // A key that is not stored prints as "key=", just like an empty string. The flush lets
            // a process reading the output see the line before the script goes on.
            out << command.name << '=' << (stored ? Text(*stored) : std::string()) << '\n' << std::flush;
            return {};
        }
        case Kind::ExpectPref:
            return ExpectPref(command);
        case Kind::Pause:
        case Kind::Resume:
            loop.Pause(command.kind == Kind::Pause);
            return {};
        case Kind::Quit:
            loop.Quit();
            return ended;
    }
    return {};
}

Outcome ScriptRunner::Drag(engine::Vec2 from, engine::Vec2 to, const std::string& what) {
    // Enough frames for the drag to have a speed, as a finger's would.
    constexpr int kMoves = 10;
    using engine::PointerPhase;
    // Puts the pointer in place before the press. An error here, such as no display, ends the drag
    // with nothing pressed and no frame stepped.
    if (auto error = ScriptHooks::Pointer(PointerPhase::Move, from)) return FromHook(error, what);
    ScriptHooks::Pointer(PointerPhase::Down, from);
    // The step comes before each move, so a frame sees the press at the start point before the
    // pointer travels. From x 100 to x 140 the moves go to 104, 108 and so on up to 140. The
    // release follows the last move without a frame between them, so both wait for the next frame,
    // which a later command has to step.
    for (int move = 1; move <= kMoves; ++move) {
        if (!loop.StepFrames(1)) return {Outcome::Kind::Ended, {}};
        const float t = static_cast<float>(move) / kMoves;
        ScriptHooks::Pointer(PointerPhase::Move, from + (to - from) * t);
    }
    ScriptHooks::Pointer(PointerPhase::Up, to);
    return {};
}

Outcome ScriptRunner::DragOver(const std::string& name) {
    // Pixels either side of the object's point: a short rub, as over a pet.
    constexpr float kReach = 20;
    const std::string what = "drag-over " + name;
    engine::Vec2 point;
    if (auto error = ScriptHooks::Locate(name, point)) return FromHook(error, what);
    // A point at (300, 200) is rubbed from (280, 200) to (320, 200), 4 pixels a move.
    return Drag(point - engine::Vec2{kReach, 0}, point + engine::Vec2{kReach, 0}, what);
}

Outcome ScriptRunner::ExpectPref(const ScriptCommand& command) {
    const auto stored = engine::Prefs().Value(command.name);
    // A key that is not stored fails whatever was expected, even an empty value; the message then
    // says "nothing".
    if (stored && Matches(*stored, command.value)) return {};
    return {Outcome::Kind::Failed, "expect-pref " + command.name + ": expected " + command.value + ", stored " +
                                       (stored ? Text(*stored) : std::string("nothing"))};
}

ExitStatus ScriptRunner::Run(const Script& script) {
    if (!script.ok()) {
        engine::Log::Error(script.error);
        return kExitBadInput;
    }
    const auto& commands = script.commands;
    auto at = [&](std::size_t i) { return script.file + ":" + std::to_string(commands[i].line) + ": "; };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Outcome outcome = Execute(commands[i]);
        if (outcome.kind == Outcome::Kind::Done) continue;
        if (outcome.kind == Outcome::Kind::Failed) {
            engine::Log::Error(at(i) + outcome.error);
            return kExitFailed;
        }
        // The game ended here: an expectation further on would pass unchecked.
        for (std::size_t j = i + 1; j < commands.size(); ++j) {
            if (commands[j].kind != Kind::ExpectPref) continue;
            engine::Log::Error(at(j) + "the game ended before this expectation was checked");
            return kExitFailed;
        }
        // Nothing is logged when the ending command is the last one, as with a closing quit.
        if (i + 1 < commands.size()) engine::Log::Warning(at(i) + "the game ended here; the lines after it did not run");
        return kExitSuccess;
    }
    return kExitSuccess;
}

}  // namespace app
