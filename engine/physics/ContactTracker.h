#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

struct ContactEvent {
    std::uint32_t a = 0, b = 0;  // collider ids
    bool trigger = false;
    bool enter = false;
};

// Touching pairs of colliders, counted over their pieces. Box2D reports pieces beginning and
// ending to touch during the step; after it, each pair whose touching changed gives one enter or
// one exit, so the two alternate. A forgotten collider's pairs end without an exit.
class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void Forget(std::uint32_t collider);
    // The trigger pairs without a dynamic body that overlap now (from the sensor pass).
    void SetSensorOverlaps(const std::vector<std::uint64_t>& pairs);
    // The enters and exits since the last call, in the order the pairs changed.
    std::vector<ContactEvent> TakeEvents();

    static std::uint64_t Key(std::uint32_t a, std::uint32_t b);

private:
    struct Pair {
        int touching = 0;
        bool reported = false;  // an enter was given and no exit yet
        bool trigger = false;
    };
    void Change(std::uint64_t key, int delta, bool trigger);

    std::unordered_map<std::uint64_t, Pair> pairs;
    std::vector<std::uint64_t> changed;
    std::unordered_set<std::uint64_t> sensorPairs;
};

}  // namespace engine
