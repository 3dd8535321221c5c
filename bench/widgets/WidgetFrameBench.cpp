// One frame of a room dressed with 1,000 widgets: 250 depth sorters, 250 colour and picture
// cycles, 250 turning objects and 250 frame players. Target: at most 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/effects/ChangeColorOverTime.h"
#include "core/effects/ChangeSpriteOverTime.h"
#include "core/effects/RotateAllTheTime.h"
#include "core/widgets/SortingGroupAxis.h"
#include "core/widgets/SpriteSwaper.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/TestWorld.h"

namespace {

// Each entry is its own Sprite object, so stepping from one to the next changes the pointer a
// widget holds, as it would with real pictures.
std::vector<std::shared_ptr<engine::Sprite>> Pictures(int count) {
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back(std::make_shared<engine::Sprite>());
    return pictures;
}

// A widget whose fields are set before it wakes, as a template would set them.
template <class T, class Setup>
T* Place(test::TestWorld& world, const std::string& name, float y, Setup&& setup) {
    engine::SceneObject* object = world.Create(name);
    // Switched off before the component is added: ChangeColorOverTime and ChangeSpriteOverTime
    // disable themselves in Start when their fields are empty, so `setup` has to finish before the
    // object comes on.
    object->SetActive(false);
    object->transform().SetPosition({0, y});
    T* widget = object->AddComponent<T>();
    setup(*object, *widget);
    object->SetActive(true);
    return widget;
}

// Places four widgets in each of 250 rounds, starts the strips, runs the world a little untimed,
// then times single frames. `world` lives for the whole function, so the raw pointers kept in
// `swapers` and `portals` can still be read after the loop.
void BM_ThousandWidgetsOneFrame(benchmark::State& state) {
    test::TestWorld world;
    const auto pictures = Pictures(4);
    std::vector<SpriteSwaper*> swapers;
    std::vector<RotateAllTheTime*> portals;
    for (int i = 0; i < 250; ++i) {
        // Heights run from -5 at i = 0 to 4.96 at i = 249, so the sorters all stand at different
        // depths.
        const float y = -5 + 0.04f * static_cast<float>(i);
        const std::string n = std::to_string(i);
        Place<SortingGroupAxis>(world, "Sorter" + n, y, [](engine::SceneObject& o, SortingGroupAxis& sorter) {
            sorter.sortingAxis = engine::RefTo(o.AddComponent<engine::SortingGroup>());
        });
        // Even rounds get a colour cycle and odd ones a picture cycle, 125 of each. Three colours
        // at 0.3 s make a full turn in 0.9 s, four pictures at 0.2 s in 0.8 s.
        if (i % 2 == 0) {
            Place<ChangeColorOverTime>(world, "Glow" + n, y, [](engine::SceneObject& o, ChangeColorOverTime& cycle) {
                cycle.img = engine::RefTo(o.AddComponent<engine::Image>());
                cycle.changes = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
                cycle.timeLength = 0.3f;
            });
        } else {
            Place<ChangeSpriteOverTime>(world, "Sign" + n, y, [&](engine::SceneObject& o, ChangeSpriteOverTime& cycle) {
                cycle.spInGame = engine::RefTo(o.AddComponent<engine::SpriteRenderer>());
                cycle.sprites = pictures;
                cycle.timeLength = 0.2f;
            });
        }
        portals.push_back(Place<RotateAllTheTime>(world, "Portal" + n, y, [](engine::SceneObject&, RotateAllTheTime&) {}));
        swapers.push_back(Place<SpriteSwaper>(world, "Strip" + n, y, [&](engine::SceneObject& o, SpriteSwaper& swaper) {
            swaper.mRenderer = engine::RefTo(o.AddComponent<engine::SpriteRenderer>());
        }));
    }
    for (SpriteSwaper* swaper : swapers) swaper->TriggerAnimation(pictures, 0.1f, 1);
    // Untimed, so first-time work such as the Start calls stays out of the figure.
    world.Step(10);

    for (auto _ : state) world.world.StepFrame(test::kFrameTicks);
    // What the frames did, so a run that moved nothing shows.
    state.counters["portal_degrees"] = portals.front()->object().transform().localRotation();
    state.counters["strip_frame"] = swapers.front()->lastFrameIndex;
}
BENCHMARK(BM_ThousandWidgetsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
