#pragma once

#include <ostream>
#include <string>

#include "app/ExitStatus.h"
#include "app/Script.h"
#include "engine/util/Math.h"

namespace app {

class FrameLoop;

// Runs scripts on the frame loop: the program's --script and the tests' harness.
class ScriptRunner {
public:
    // `pref` lines are printed to `out`.
    ScriptRunner(FrameLoop& loop, std::ostream& out) : loop(loop), out(out) {}

    struct Outcome {
        enum class Kind { Done, Ended, Failed } kind = Kind::Done;
        std::string error;  // why it failed
    };
    // One command; Ended when the game ended (quit, frame limit, window closed) during it.
    Outcome Execute(const ScriptCommand& command);

    // The whole script: success when it ran to its end or the game ended without leaving an
    // expectation unchecked; failed, with an error line naming the line, otherwise; a script that
    // did not parse runs nothing and is bad input.
    ExitStatus Run(const Script& script);

private:
    Outcome ExpectPref(const ScriptCommand& command);
    // Presses at `from`, moves to `to` over a few frames and lets go there.
    Outcome Drag(engine::Vec2 from, engine::Vec2 to, const std::string& what);
    // Rubs across the named object: from just left of it to just right of it.
    Outcome DragOver(const std::string& name);

    FrameLoop& loop;
    std::ostream& out;
};

}  // namespace app
