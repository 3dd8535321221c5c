#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/WalkableMap.h"
#include "support/TestWorld.h"

namespace test {

// A living room floor, 10 by 6, with a sofa in the middle (a hole from 4 to 6 across, 1 to 5 up),
// and a balcony of its own, 2 by 2, further right.
inline std::vector<engine::WalkableArea> RoomWithSofaAndBalcony() {
    engine::WalkableArea floor;
    floor.outline = {{0, 0}, {10, 0}, {10, 6}, {0, 6}};
    floor.holes = {{{4, 1}, {6, 1}, {6, 5}, {4, 5}}};
    engine::WalkableArea balcony;
    balcony.outline = {{12, 0}, {14, 0}, {14, 2}, {12, 2}};
    return {floor, balcony};
}

// Adds a map with these areas to a new object; it is built as it awakes.
inline engine::WalkableMap* AddMap(TestWorld& world, std::vector<engine::WalkableArea> areas,
                                   std::string name = "Room_0") {
    auto map = std::make_shared<engine::WalkableMap>();
    map->areas = std::move(areas);
    engine::WalkableMap* raw = map.get();
    world.Create(std::move(name))->AddComponent(map);
    return raw;
}

}  // namespace test
