// A path across a furnished room's floor: from one corner to the far one, round the furniture.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/nav/WalkableMap.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;

// A 20 by 12 floor with a ragged wall of 40 corners and 12 pieces of furniture of 6 corners each.
engine::WalkableArea FurnishedFloor() {
    engine::WalkableArea floor;
    // The four loops walk the wall in one direction. Each side stops one step short of the corner
    // that opens the next, so no corner is pushed twice. Odd corners are moved 0.3 outward, which
    // keeps the full 20 by 12 inside.
    for (int i = 0; i < 10; ++i) floor.outline.push_back({2.0f * static_cast<float>(i), i % 2 ? -0.3f : 0.0f});
    for (int i = 0; i < 10; ++i) floor.outline.push_back({20.0f + (i % 2 ? 0.3f : 0.0f), 1.2f * static_cast<float>(i)});
    for (int i = 0; i < 10; ++i) floor.outline.push_back({20.0f - 2.0f * static_cast<float>(i), 12.0f + (i % 2 ? 0.3f : 0.0f)});
    for (int i = 0; i < 10; ++i) floor.outline.push_back({i % 2 ? -0.3f : 0.0f, 12.0f - 1.2f * static_cast<float>(i)});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The middle row is shifted by 1.2 so the gaps do not line up. Centres span x 3 to
            // 17.7 and y 2.5 to 9.5, so no piece reaches the wall.
            Vec2 centre{3.0f + 4.5f * static_cast<float>(column) + (row % 2 ? 1.2f : 0.0f), 2.5f + 3.5f * static_cast<float>(row)};
            std::vector<Vec2> piece;
            for (Vec2 corner : {Vec2{-1, -0.6f}, Vec2{0, -0.9f}, Vec2{1, -0.6f}, Vec2{1, 0.6f}, Vec2{0, 0.9f}, Vec2{-1, 0.6f}}) {
                piece.push_back(centre + corner);
            }
            floor.holes.push_back(piece);
        }
    }
    return floor;
}

void BM_PathAcrossAFurnishedRoom(benchmark::State& state) {
    test::TestWorld world;
    auto map = std::make_shared<engine::WalkableMap>();
    map->areas = {FurnishedFloor()};
    world.Create("Room")->AddComponent(map);
    bool found = true;
    for (auto _ : state) {
        // The straight line is blocked at once: at x = 3 it passes y = 1.95, inside the first
        // piece, which spans 1.6 to 3.4 there.
        std::vector<Vec2> path = map->FindPath({0.5f, 0.5f}, {19.5f, 11.5f});
        found = found && !path.empty();
        benchmark::DoNotOptimize(path.data());
    }
    if (!found) state.SkipWithError("no path across the room");
}
BENCHMARK(BM_PathAcrossAFurnishedRoom);

}  // namespace
