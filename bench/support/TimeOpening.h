#pragma once

#include <benchmark/benchmark.h>

#include "engine/scene/SceneObject.h"
#include "support/Harness.h"

namespace bench {

// Times `open` up to the frame that shows `window`; closing the window again between rounds is
// not timed, so every round opens it from closed.
template <class Open>
void TimeOpening(benchmark::State& state, test::Harness& game, engine::SceneObject& window, Open&& open) {
    for (auto _ : state) {
        open();
        game.Step();
        state.PauseTiming();
        window.SetActive(false);
        game.Step();
        state.ResumeTiming();
    }
}

}  // namespace bench
