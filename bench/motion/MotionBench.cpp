// One frame of a busy room: 50 animated figures and 10 particle emitters (about 50 particles each).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

// Times the stepping of a world in which all figures share one parsed controller and all emitters
// run at a steady particle count. The JSON gives each figure a looping idle and a short petted
// clip. A "Pet" trigger starts a blend into petted, and exit time alone brings the figure back.
// The benchmark builds the world and warms it up untimed, then fires a trigger now and then so
// that blends are part of the measured load.
constexpr const char* kFigure = R"({
  "parameters": [ {"name": "Pet", "type": "trigger"}, {"name": "Happyness", "type": "int"} ],
  "clips": [
    { "name": "idle", "loop": true, "length": 1,
      "tracks": [ {"path": "Body", "property": "scale", "keys": [[0, [1, 1]], [0.5, [1.1, 0.95]], [1, [1, 1]]]},
                  {"path": "Body", "property": "position.y", "keys": [[0, 0], [0.5, 0.05], [1, 0]]},
                  {"path": "Tail", "property": "rotation", "keys": [[0, -10], [0.5, 10], [1, -10]]},
                  {"path": "Body", "property": "color", "keys": [[0, "#FFFFFFFF"], [1, "#FFE0E0FF"]]} ] },
    { "name": "petted", "length": 0.6,
      "tracks": [ {"path": "Body", "property": "scale", "keys": [[0, [1, 1]], [0.3, [1.2, 0.9]], [0.6, [1, 1]]]} ] }
  ],
  "layers": [ { "default": "idle",
    "states": [ {"name": "idle", "clip": "idle"}, {"name": "petted", "clip": "petted"} ],
    "transitions": [ {"from": "idle", "to": "petted", "conditions": [{"parameter": "Pet"}], "duration": 0.1},
                     {"from": "petted", "to": "idle", "exitTime": 1, "duration": 0.1} ] } ]
})";

void BM_FiftyAnimatorsAndTenEmitters(benchmark::State& state) {
    test::TestWorld world;
    auto controller = engine::AnimatorController::Parse(kFigure, "Figure");
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 50; ++i) {
        engine::SceneObject* figure = world.Create("Figure" + std::to_string(i));
        // The child names must match the track paths in kFigure. Body has a colour track and so
        // gets a renderer, while Tail is only rotated.
        world.Create("Body", figure)->AddComponent<engine::SpriteRenderer>();
        world.Create("Tail", figure);
        auto* animator = figure->AddComponent<engine::Animator>();
        animator->SetController(controller);
        // Speeds run from 0.8 to 1.29, so the idle loops drift apart instead of reaching their
        // keys on the same frame.
        animator->speed = 0.8f + 0.01f * static_cast<float>(i);
        animators.push_back(animator);
    }
    for (int i = 0; i < 10; ++i) {
        auto* emitter = world.Create("Emitter" + std::to_string(i))->AddComponent<engine::ParticleSystem>();
        emitter->simulationSpace = engine::SimulationSpace::World;
        // 50 particles a second living 1 second on average gives about 50 alive per emitter.
        emitter->rateOverTime = 50;
        emitter->startLifetime = {0.8f, 1.2f};
        emitter->startSpeed = {0.5f, 1.5f};
        emitter->gravity = {0, -1};
        emitter->sizeOverLifetime.keys = {{0, 1}, {1, 0}};
        emitter->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    }
    world.Step(120);  // emitters reach their steady count

    int frame = 0;
    for (auto _ : state) {
        // Every 30th frame pets the next figure: frame 30 picks index 1, frame 60 index 2, and
        // frame 1500 wraps to index 0.
        if (++frame % 30 == 0) animators[static_cast<std::size_t>(frame / 30 % 50)]->SetTrigger("Pet");
        world.world.StepFrame(test::kFrameTicks);
    }
}
BENCHMARK(BM_FiftyAnimatorsAndTenEmitters)->Unit(benchmark::kMicrosecond);

}  // namespace
