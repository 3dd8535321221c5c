/*
 * Forwards script actions to handlers held in one process-wide set, and answers with an error text
 * while the needed handler is missing. Installing replaces the handler of that kind, and Clear
 * empties the whole set, so calls fail again until something is installed. An empty Result means
 * success; what a handler returns is passed back unchanged.
 */
#include "app/ScriptHooks.h"

#include <utility>

namespace app {
namespace {

constexpr const char* kNoPointer = "no pointer input: the display did not start";

struct Handlers {
    ScriptHooks::Handler tap, key, screenshot;
    ScriptHooks::PointerHandler pointer;
    ScriptHooks::LocateHandler locate;
};

// Built on the first call, so installing a handler does not depend on the order in which static
// objects are initialised.
Handlers& Installed() {
    static Handlers handlers;
    return handlers;
}

ScriptHooks::Result Call(const ScriptHooks::Handler& handler, const std::string& argument, const char* missing) {
    // Calling an empty std::function throws, so a missing handler is turned into a Result first.
    if (!handler) return std::string(missing);
    return handler(argument);
}

}  // namespace

void ScriptHooks::InstallTap(Handler handler) { Installed().tap = std::move(handler); }
void ScriptHooks::InstallPointer(PointerHandler handler) { Installed().pointer = std::move(handler); }
void ScriptHooks::InstallLocate(LocateHandler handler) { Installed().locate = std::move(handler); }
void ScriptHooks::InstallKey(Handler handler) { Installed().key = std::move(handler); }
void ScriptHooks::InstallScreenshot(Handler handler) { Installed().screenshot = std::move(handler); }
void ScriptHooks::Clear() { Installed() = {}; }

ScriptHooks::Result ScriptHooks::Tap(const std::string& name) {
    return Call(Installed().tap, name, kNoPointer);
}

ScriptHooks::Result ScriptHooks::Pointer(engine::PointerPhase phase, engine::Vec2 screen) {
    if (!Installed().pointer) return std::string(kNoPointer);
    return Installed().pointer(phase, screen);
}

ScriptHooks::Result ScriptHooks::Locate(const std::string& name, engine::Vec2& screen) {
    if (!Installed().locate) return std::string(kNoPointer);
    return Installed().locate(name, screen);
}

ScriptHooks::Result ScriptHooks::Key(const std::string& name) {
    return Call(Installed().key, name, "no key input: the display did not start");
}

ScriptHooks::Result ScriptHooks::Screenshot(const std::string& file) {
    return Call(Installed().screenshot, file, "no screenshots: the display did not start");
}

}  // namespace app
