// One headless frame of the program's loop over a busy scene: 1,000 active components with a frame
// hook and 100 running sequences, half waiting a short time and half the next frame, in loops.
// Target: at most 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/FrameLoop.h"
#include "app/HeadlessDisplay.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

engine::Sequence Blink(int* beats) {
    while (true) {
        co_await engine::Wait(0.05f);
        ++*beats;
    }
}

engine::Sequence Follow(int* beats) {
    while (true) {
        co_await engine::NextFrame();
        ++*beats;
    }
}

struct Counter : engine::Component {
    enum class Runs { Nothing, Blink, Follow } runs = Runs::Nothing;
    int frames = 0, beats = 0;
    void Start() override {
        if (runs == Runs::Blink) StartSequence(Blink(&beats));
        if (runs == Runs::Follow) StartSequence(Follow(&beats));
    }
    void Update() override { benchmark::DoNotOptimize(++frames); }
};

void BM_FrameOfABusyScene(benchmark::State& state) {
    engine::World world;
    world.scenes().Register(0, "Bench", [](engine::Scene& scene) {
        for (int group = 0; group < 10; ++group) {
            engine::SceneObject* parent = scene.CreateObject("Group" + std::to_string(group));
            for (int i = 0; i < 100; ++i) {
                engine::SceneObject* object = scene.CreateObject("Counter" + std::to_string(i));
                object->SetParent(parent, false);
                auto* counter = object->AddComponent<Counter>();
                if (i % 10 == 0) counter->runs = group % 2 == 0 ? Counter::Runs::Blink : Counter::Runs::Follow;
            }
        }
        return true;
    });
    world.scenes().LoadScene(0);
    app::HeadlessDisplay display;
    app::FrameLoop loop(world, display);
    loop.StepFrames(2);  // past the start hooks

    for (auto _ : state) loop.Step();
    state.counters["components"] = static_cast<double>(world.RunningComponentCount());
    state.counters["sequences"] = static_cast<double>(world.sequences().RunningCount());
}
BENCHMARK(BM_FrameOfABusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
