#pragma once

#include <memory>
#include <string>

#include "engine/time/GameClock.h"
#include "engine/util/Event.h"

namespace engine {

class DevInspector;
class DevPanel;
class EventSystem;
class Renderer;
class World;

enum class DisplayMode {
    Window,    // a desktop window, scaled with letterboxing
    Headless,  // a software surface, no display (SDL's dummy video driver), drawn when a picture is read
    Null,      // no pixels at all
};

struct PresentationOptions {
    DisplayMode mode = DisplayMode::Headless;
    int width = 540;
    int height = 960;
    std::string title;  // the window's: the game's name
};

// The presentation of one world: its renderer, event system and developer panel, plugged into the
// world's frame stages (input, pointer, render, present), and the SDL events that feed them.
class Presentation {
public:
    // Null, with an error line saying why, when the mode cannot start (no window can be opened).
    static std::unique_ptr<Presentation> Start(World& world, const PresentationOptions& options);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    DisplayMode mode() const { return displayMode; }
    Renderer& renderer() { return *frameRenderer; }
    EventSystem& events() { return *eventSystem; }
    DevPanel& devPanel() { return *panel; }

    // SDL's events, before the frame: input, then window changes (a minimised window pauses the
    // world and waits for events until restored; closing it asks the world to quit).
    void PumpEvents();
    // Real time since the previous frame; a window waits here to keep to 60 frames a second
    // (without vsync). Headless runs do not wait (the program steps them on its fake clock).
    Ticks NextFrameTicks();

private:
    explicit Presentation(World& world);
    void HandleWindowEvent(int windowEvent);

    World& world;
    DisplayMode displayMode = DisplayMode::Headless;
    bool ownsVideo = false;
    bool minimised = false;
    bool vsync = false;
    std::unique_ptr<Renderer> frameRenderer;
    std::unique_ptr<EventSystem> eventSystem;
    std::unique_ptr<DevPanel> panel;
    std::unique_ptr<DevInspector> inspector;
    Connection inputStage;
    std::uint64_t lastCounter = 0;
};

}  // namespace engine
