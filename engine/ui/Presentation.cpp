/*
 * Starts SDL video for one world, picks the render backend for the display mode and hooks input
 * into the world's frame stages. Start returns either a complete object or null. After that,
 * PumpEvents and NextFrameTicks are the calls made from frame to frame. Window events set the
 * minimised flag, which pauses the world and makes PumpEvents block. The vsync flag found at start
 * decides whether NextFrameTicks has to sleep.
 */
#include "engine/ui/Presentation.h"

#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/World.h"
#include "engine/ui/DevInspector.h"
#include "engine/ui/DevPanel.h"
#include "engine/ui/EventSystem.h"
#include "engine/util/Log.h"

namespace engine {

Presentation::Presentation(World& world) : world(world) {}

std::unique_ptr<Presentation> Presentation::Start(World& world, const PresentationOptions& options) {
    std::unique_ptr<Presentation> p(new Presentation(world));
    p->displayMode = options.mode;
    if (options.mode != DisplayMode::Window) {
        // Chosen explicitly: left to itself SDL tries a display, and environment variables beat
        // normal hints.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // Without video a window is impossible, so Window mode gives up here. The other modes log the
    // error and carry on, with ownsVideo left false so that the destructor does not quit what
    // never started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL video did not start: ") + SDL_GetError());
        if (options.mode == DisplayMode::Window) return nullptr;
    } else {
        // Set before the driver check below, so that an early return still shuts SDL video down
        // through the destructor.
        p->ownsVideo = true;
        // With no display SDL falls back to drivers that show nothing: that is no window.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (options.mode == DisplayMode::Window && (driver == "offscreen" || driver == "dummy")) {
            Log::Error("There is no display to open the game window on (SDL chose its " + driver +
                       " video driver); run with --headless where there is no display");
            return nullptr;
        }
    }
    std::unique_ptr<RenderBackend> backend;
    switch (options.mode) {
        case DisplayMode::Window: {
            auto window = SdlBackend::OpenWindow(options.title, options.width, options.height);
            if (window) {
                // If the query fails, vsync stays false and NextFrameTicks paces the frames
                // itself.
                SDL_RendererInfo info{};
                if (SDL_GetRendererInfo(window->sdlRenderer(), &info) == 0) {
                    // SDL's software renderer says it syncs, but its present never waits for the display.
                    p->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
                }
            }
            backend = std::move(window);
            break;
        }
        case DisplayMode::Headless: backend = SdlBackend::CreateSurface(options.width, options.height); break;
        case DisplayMode::Null: backend = std::make_unique<NullBackend>(options.width, options.height); break;
    }
    if (!backend) {
        if (options.mode == DisplayMode::Window) {
            Log::Error("The game window could not be opened; run with --headless where there is no display");
        }
        return nullptr;
    }
    p->frameRenderer = std::make_unique<Renderer>(world, std::move(backend));
    // Nobody sees a headless frame: only screenshots and the game's own captures draw one.
    if (options.mode == DisplayMode::Headless) p->frameRenderer->DrawOnlyWhenRead();
    p->eventSystem = std::make_unique<EventSystem>(world);
    p->panel = std::make_unique<DevPanel>(*p->frameRenderer);
    p->inspector = std::make_unique<DevInspector>(world, *p->panel);
    // BeginFrame runs before the panel's update in the same stage. The callback holds a bare panel
    // pointer, so it must not run once the panel is gone.
    p->inputStage = world.stages.input.Connect([panel = p->panel.get()] {
        Input::BeginFrame();
        panel->Update();
    });
    return p;
}

// Members would be destroyed only after this body, which is too late for a renderer that must go
// before SDL quits. The order is the reverse of Start: the inspector refers to the panel, and the
// panel to the renderer.
Presentation::~Presentation() {
    inspector.reset();
    panel.reset();
    eventSystem.reset();
    frameRenderer.reset();
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The flag lets one pause match one resume: MINIMIZED followed by HIDDEN pauses once, and an
// EXPOSED event on a window that was never minimised does nothing.
void Presentation::HandleWindowEvent(int windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!minimised) world.Pause(true);
            minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            if (minimised) world.Pause(false);
            minimised = false;
            break;
        default: break;
    }
}

void Presentation::PumpEvents() {
    SDL_Event event;
    auto handle = [&] {
        if (event.type == SDL_QUIT) world.RequestQuit();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
        Input::HandleEvent(event);
    };
    while (SDL_PollEvent(&event)) handle();
    // A minimised window sleeps on its events instead of drawing frames nobody sees.
    while (displayMode == DisplayMode::Window && minimised && !world.quitRequested()) {
        // Waits at most half a second at a time, so that quitRequested is looked at again even
        // when no event arrives.
        if (SDL_WaitEventTimeout(&event, 500)) handle();
    }
}

Ticks Presentation::NextFrameTicks() {
    constexpr std::int64_t kFramesPerSecond = 60;
    if (displayMode != DisplayMode::Window) return kTicksPerSecond / kFramesPerSecond;  // no one waits headless
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Zero means that no frame has been timed yet, so the first one is given a nominal sixtieth of
    // a second.
    if (lastCounter == 0) {
        lastCounter = SDL_GetPerformanceCounter();
        return kTicksPerSecond / kFramesPerSecond;
    }
    auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - lastCounter) / frequency; };
    if (!vsync) {
        // With 10 ms gone since the last frame, about 6.7 ms remain and SDL_Delay gets 6, as the
        // cast drops the fraction. A remainder of 1 ms or less is not slept.
        const double wait = 1.0 / kFramesPerSecond - elapsed();
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    // Measured again after the sleep, so the time returned includes it.
    const double seconds = elapsed();
    lastCounter = SDL_GetPerformanceCounter();
    return static_cast<Ticks>(seconds * kTicksPerSecond);
}

}  // namespace engine
