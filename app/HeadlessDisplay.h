#pragma once

#include <cstdint>

#include "app/Display.h"

namespace app {

// No window: nothing is drawn, no event arrives, and each frame is 1/60 s of a fake clock,
// stepped as fast as the machine allows.
class HeadlessDisplay final : public Display {
public:
    void PumpEvents(engine::World&) override {}
    void Render() override {}
    void Present() override {}
    engine::Ticks NextFrameTicks() override;

private:
    std::int64_t frames = 0;
};

}  // namespace app
