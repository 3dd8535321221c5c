/*
 * Counts the contacts that hold each pair of colliders together and turns the counts into enter
 * and exit events. Box2D's callbacks and the list of sensor overlaps both go through Change, which
 * adjusts a pair's count and notes its key. TakeEvents later compares each noted pair with what
 * was last reported, so a pair that begins and ends between two calls gives no event.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

namespace engine {

namespace {
std::uint32_t IdOf(b2Fixture* fixture) { return static_cast<std::uint32_t>(fixture->GetUserData().pointer); }
}  // namespace

std::uint64_t ContactTracker::Key(std::uint32_t a, std::uint32_t b) {
    // The smaller id goes into the upper half, so (7, 3) and (3, 7) share the entry 3 << 32 | 7.
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

void ContactTracker::Change(std::uint64_t key, int delta, bool trigger) {
    auto it = pairs.find(key);
    if (it == pairs.end()) {
        if (delta < 0) return;  // a pair already forgotten
        it = pairs.emplace(key, Pair{.trigger = trigger}).first;
    }
    it->second.touching = std::max(0, it->second.touching + delta);
    changed.push_back(key);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // Fixtures with the same id are pieces of one collider, which does not touch itself.
    if (IdOf(a) == IdOf(b)) return;
    Change(Key(IdOf(a), IdOf(b)), 1, a->IsSensor() || b->IsSensor());
}

void ContactTracker::EndContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (IdOf(a) == IdOf(b)) return;
    // The false has no effect, since the flag is read only when a pair is created and a negative
    // change creates none.
    Change(Key(IdOf(a), IdOf(b)), -1, false);
}

// Drops the collider's pairs without an exit event. Their keys may remain in changed, where
// TakeEvents finds no pair and skips them.
void ContactTracker::Forget(std::uint32_t collider) {
    std::erase_if(pairs, [&](const auto& entry) {
        return static_cast<std::uint32_t>(entry.first >> 32) == collider ||
               static_cast<std::uint32_t>(entry.first) == collider;
    });
    std::erase_if(sensorPairs, [&](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == collider || static_cast<std::uint32_t>(key) == collider;
    });
}

// Takes the full list of present overlaps and applies only the difference from the previous call,
// so a lasting overlap is not counted again.
void ContactTracker::SetSensorOverlaps(const std::vector<std::uint64_t>& overlapping) {
    std::unordered_set<std::uint64_t> now(overlapping.begin(), overlapping.end());
    for (std::uint64_t key : overlapping) {
        if (sensorPairs.contains(key)) continue;
        Change(key, 1, true);
    }
    std::vector<std::uint64_t> ended;
    for (std::uint64_t key : sensorPairs) {
        if (!now.contains(key)) ended.push_back(key);
    }
    std::sort(ended.begin(), ended.end());  // the set's order is not the same run to run
    for (std::uint64_t key : ended) Change(key, -1, true);
    sensorPairs = std::move(now);
}

std::vector<ContactEvent> ContactTracker::TakeEvents() {
    std::vector<ContactEvent> events;
    std::unordered_set<std::uint64_t> seen;
    for (std::uint64_t key : changed) {
        // The count is already final, so one visit per key is enough, and events keep the order of
        // first change.
        if (!seen.insert(key).second) continue;
        auto it = pairs.find(key);
        if (it == pairs.end()) continue;
        Pair& pair = it->second;
        const ContactEvent event{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key), pair.trigger,
                                 pair.touching > 0};
        if (pair.touching > 0 && !pair.reported) {
            pair.reported = true;
            events.push_back(event);
        } else if (pair.touching == 0) {
            if (pair.reported) events.push_back(event);
            // Erasing a parted pair lets its next touch start afresh, with a new trigger flag and
            // a new enter.
            pairs.erase(it);
        }
    }
    changed.clear();
    return events;
}

}  // namespace engine
