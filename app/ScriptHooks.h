#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Input.h"
#include "engine/util/Math.h"

namespace app {

// Taps, keys and screenshots for scripts and tests. They need the presentation layer, which
// installs the handlers when it starts; until then each answers with an error saying so.
class ScriptHooks {
public:
    // Nothing when it was done, else what went wrong.
    using Result = std::optional<std::string>;
    // The argument: an object's or element's name, a key's name (escape, space, a..z), a file.
    using Handler = std::function<Result(const std::string& argument)>;
    // A pointer change at a screen point (origin at the lower left), seen by the next frame.
    using PointerHandler = std::function<Result(engine::PointerPhase phase, engine::Vec2 screen)>;
    // Where on the screen the named object or element is, written to `screen`.
    using LocateHandler = std::function<Result(const std::string& name, engine::Vec2& screen)>;

    static void InstallTap(Handler handler);
    static void InstallPointer(PointerHandler handler);
    static void InstallLocate(LocateHandler handler);
    static void InstallKey(Handler handler);
    static void InstallScreenshot(Handler handler);
    // Drops every handler (a test starting fresh).
    static void Clear();

    // A pointer press and release on the first active object or interface element of that name.
    static Result Tap(const std::string& name);
    static Result Pointer(engine::PointerPhase phase, engine::Vec2 screen);
    // The screen point a tap on the first active object or element of that name would press.
    static Result Locate(const std::string& name, engine::Vec2& screen);
    // A press and release of the key.
    static Result Key(const std::string& name);
    // The current frame as PNG.
    static Result Screenshot(const std::string& file);
};

}  // namespace app
