// The cost of making a room-sized template: 500 objects, each with a component of six bound fields
// (one a reference across the tree), created live in a scene. Parsing the file is measured apart.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldBinder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Services.h"

namespace {

namespace fs = std::filesystem;

// Gives the template something to bind: Fields pairs each key of the component's JSON with a
// member, so the keys here and those written by RoomJson must stay the same.
class Spot : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override {
        f("LocalID", id);
        f("speed", speed);
        f("offset", offset);
        f("tint", tint);
        f("label", label);
        f("next", next);
    }
    void Awake() override { ++awake; }

    int id = 0;
    float speed = 0;
    engine::Vec2 offset;
    engine::Color tint;
    std::string label;
    engine::Ref<engine::SceneObject> next;
    // Counts Awake calls; it is not bound, so the JSON does not set it.
    int awake = 0;
};

// 20 groups of 24 spots under one root with 19 more spots of its own: 500 objects.
std::string RoomJson() {
    // Writes one Spot component. The label is built from the id, so labels differ between objects,
    // while speed, offset and tint are the same throughout.
    auto spot = [](int id, const std::string& next) {
        return R"({ "type": "Spot", "LocalID": )" + std::to_string(id) +
               R"(, "speed": 1.5, "offset": [1, 2], "tint": "#FFCC00", "label": "Item_)" + std::to_string(id) +
               R"(", "next": ")" + next + R"(" })";
    };
    std::string json = R"({ "name": "Room_0", "components": [ )" + spot(0, "#Group_0/Spot_0") + R"( ], "children": [)";
    // The root took id 0. Each group takes the next id and its 24 spots the ones after: Group_0
    // has 1 and its spots 2 to 25, then Group_1 has 26.
    int id = 1;
    for (int g = 0; g < 20; ++g) {
        json += (g ? ", " : "") + std::string(R"({ "name": "Group_)") + std::to_string(g) + R"(", "position": [)" +
                std::to_string(g) + R"(, 0], "components": [ )" + spot(id++, "#") + R"( ], "children": [)";
        for (int s = 0; s < 24; ++s) {
            // Each spot refers to the group after its own, and the remainder wraps Group_19 round
            // to Group_0, so the name always exists. The comma goes before every entry but the
            // first, as JSON allows none after the last.
            json += (s ? ", " : "") + std::string(R"({ "name": "Spot_)") + std::to_string(s) +
                    R"(", "components": [ )" + spot(id++, "#Group_" + std::to_string((g + 1) % 20)) + " ] }";
        }
        json += "] }";
    }
    for (int r = 0; r < 19; ++r) {
        json +=
            R"(, { "name": "Safe_)" + std::to_string(r) + R"(", "components": [ )" + spot(id++, "#Group_0") + " ] }";
    }
    return json + "] }";
}

struct BenchRoom {
    // The process id keeps two runs at the same time from sharing a folder, which the first to
    // finish would delete.
    fs::path folder = fs::temp_directory_path() / ("mirth-assets-bench-" + std::to_string(getpid()));
    engine::World world;
    std::shared_ptr<engine::ObjectTemplate> room;

    BenchRoom() {
        fs::create_directories(folder / "Rooms");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the load below reads it.
        std::ofstream(folder / "Rooms" / "Room_0.json") << RoomJson();
        engine::Resources::SetRoots({folder});
        engine::ComponentRegistry::Register<Spot>("Spot");
        world.scenes().Register(0, "Game", [](engine::Scene&) { return true; });
        world.scenes().LoadScene(0);
        room = engine::Resources::Load<engine::ObjectTemplate>("Rooms/Room_0");
    }
    ~BenchRoom() {
        // Lets go of the template before the static state is reset. The world is a member, so it
        // is destroyed only after this body has run.
        room.reset();
        engine::StaticState::ResetAll();
        fs::remove_all(folder);
    }
};

void InstantiateRoom(benchmark::State& state) {
    BenchRoom bench;
    for (auto _ : state) {
        engine::SceneObject* root = engine::Instantiate(*bench.room);
        benchmark::DoNotOptimize(root);
        // Removing the copy and running a frame are kept out of the measured time; each pass then
        // starts after the previous root was handed to Destroy.
        state.PauseTiming();
        bench.world.Destroy(root);
        bench.world.StepFrame(16'667);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(InstantiateRoom)->Unit(benchmark::kMillisecond);

void LoadRoomFile(benchmark::State& state) {
    BenchRoom bench;
    for (auto _ : state) {
        // BenchRoom has already loaded this template, so it is unloaded on each pass to make Load
        // do its work again. The unloading is part of the measured time.
        engine::Resources::Unload<engine::ObjectTemplate>("Rooms/Room_0");
        benchmark::DoNotOptimize(engine::Resources::Load<engine::ObjectTemplate>("Rooms/Room_0"));
    }
}
BENCHMARK(LoadRoomFile)->Unit(benchmark::kMillisecond);

}  // namespace
