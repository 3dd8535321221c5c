#pragma once

#include "app/Display.h"
#include "app/HeadlessDisplay.h"

namespace engine {
class Presentation;
}

namespace app {

// The engine's presentation as the program's display: a window, or headless the software surface
// that screenshots read. While it lives the script's tap, key and screenshot hooks go through it.
// Without a presentation (it could not start) no event arrives and the hooks say so.
class PresentationDisplay final : public Display {
public:
    explicit PresentationDisplay(engine::Presentation* presentation);
    ~PresentationDisplay() override;
    PresentationDisplay(const PresentationDisplay&) = delete;
    PresentationDisplay& operator=(const PresentationDisplay&) = delete;

    void PumpEvents(engine::World& world) override;
    // The renderer draws in the world's render stage and shows the frame in its present stage.
    void Render() override {}
    void Present() override {}
    engine::Ticks NextFrameTicks() override;

private:
    engine::Presentation* presentation;
    HeadlessDisplay fakeClock;  // headless frames are exactly 1/60 s
};

}  // namespace app
