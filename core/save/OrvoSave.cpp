/*
 * Gives the game static access to its typed values by forwarding each call to one bridge object,
 * which is created on first use. Snapshots are built on top of the same getters and setters:
 * taking one reads every simple key and hands the result to the bridge, and restoring one sends
 * each kept value back through the setters. The bridge and the last snapshot share one state
 * object, which the engine's static reset replaces.
 */
#include "core/save/OrvoSave.h"

#include <memory>

#include "core/save/OrvoSavebridge_PrefStore.h"
#include "engine/util/Services.h"

namespace {

using Names = OrvoSaveNames;

struct SaveState {
    // Empty until the first call and again after a reset; bridge() fills it, so other code should
    // reach it through there.
    std::unique_ptr<OrvoSaveBridge> bridge;
    std::optional<OrvoSaveRaw> rawData;
};

SaveState& State() {
    static SaveState state;
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { state = SaveState{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

// Every member of a simple key enum, in value order.
template <class Key, class Visit>
void ForEachMember(std::int32_t count, Visit visit) {
    // Relies on the enum running from 0 without gaps: a count of 4 visits 0 to 3, gold to
    // TravelTimes. A new member is left out of snapshots until its count is raised.
    for (std::int32_t value = 0; value < count; ++value) visit(static_cast<Key>(value));
}

}  // namespace

OrvoSaveBridge& OrvoSave::bridge() {
    SaveState& state = State();
    if (!state.bridge) state.bridge = std::make_unique<OrvoSavebridge_PrefStore>();
    return *state.bridge;
}

// The reference is to the shared state, so what it shows changes with the next snapshot, restore
// or reset; copy it to keep it.
const std::optional<OrvoSaveRaw>& OrvoSave::rawData() { return State().rawData; }

void OrvoSave::SetInt(Names::IntKeys key, std::int32_t value) { bridge().SetInt(key, value); }
std::int32_t OrvoSave::GetInt(Names::IntKeys key) { return bridge().GetInt(key); }
void OrvoSave::SetFloat(Names::FloatKeys key, float value) { bridge().SetFloat(key, value); }
float OrvoSave::GetFloat(Names::FloatKeys key) { return bridge().GetFloat(key); }
void OrvoSave::SetString(Names::StringKeys key, const std::string& value) { bridge().SetString(key, value); }
std::string OrvoSave::GetString(Names::StringKeys key) { return bridge().GetString(key); }

void OrvoSave::SetFixedInt(Names::FixedIntKeys key, std::int32_t id, std::int32_t value) {
    bridge().SetFixedInt(key, id, value);
}
std::int32_t OrvoSave::GetFixedInt(Names::FixedIntKeys key, std::int32_t id) { return bridge().GetFixedInt(key, id); }
bool OrvoSave::HasFixedInt(Names::FixedIntKeys key, std::int32_t id) { return bridge().HasFixedInt(key, id); }
void OrvoSave::SetFixedFloat(Names::FixedFloatKeys key, std::int32_t id, float value) {
    bridge().SetFixedFloat(key, id, value);
}
float OrvoSave::GetFixedFloat(Names::FixedFloatKeys key, std::int32_t id) { return bridge().GetFixedFloat(key, id); }
void OrvoSave::SetDate(Names::FixedStringKeys key, std::int32_t id, const std::string& value) {
    bridge().SetDate(key, id, value);
}
std::string OrvoSave::GetDate(Names::FixedStringKeys key, std::int32_t id) { return bridge().GetDate(key, id); }

void OrvoSave::SetPairedIntValue(Names::MixedKeys KeyType, std::int32_t FirstID, std::int32_t SecondID,
                                 std::int32_t Value) {
    bridge().SetPairedIntValue(KeyType, FirstID, SecondID, Value);
}
std::int32_t OrvoSave::GetPairedIntValue(Names::MixedKeys KeyType, std::int32_t FirstID, std::int32_t SecondID) {
    return bridge().GetPairedIntValue(KeyType, FirstID, SecondID);
}
bool OrvoSave::HasPairedIntValue(Names::MixedKeys KeyType, std::int32_t FirstID, std::int32_t SecondID) {
    return bridge().HasPairedIntValue(KeyType, FirstID, SecondID);
}

void OrvoSave::SerializeCurrentData() {
    OrvoSaveRaw raw;
    ForEachMember<Names::IntKeys>(Names::IntKeyCount, [&](Names::IntKeys key) {
        // Zero is also what a missing key reads, so a stored 0 and an absent key both stay out of
        // the snapshot.
        if (const std::int32_t value = GetInt(key); value != 0) raw.IntKeys[key] = value;
    });
    ForEachMember<Names::FloatKeys>(Names::FloatKeyCount, [&](Names::FloatKeys key) {
        if (const float value = GetFloat(key); value != 0.0f) raw.FloatKeys[key] = value;
    });
    ForEachMember<Names::StringKeys>(Names::StringKeyCount, [&](Names::StringKeys key) {
        if (std::string value = GetString(key); !value.empty()) raw.StringKeys[key] = std::move(value);
    });
    State().rawData = raw;
    bridge().SetSerializedData(raw);
}

void OrvoSave::LoadSerializedData() {
    std::optional<OrvoSaveRaw> raw = bridge().GetSerializedData();
    // Leaves rawData as it was. With no snapshot kept the bridge returns an empty one instead,
    // which passes this test and makes the loops below do nothing.
    if (!raw) return;
    State().rawData = raw;
    // Only keys in the snapshot are written: if gold was 0 when it was taken and is 50 now, it
    // stays 50.
    for (const auto& [key, value] : raw->IntKeys) SetInt(key, value);
    for (const auto& [key, value] : raw->FloatKeys) SetFloat(key, value);
    for (const auto& [key, value] : raw->StringKeys) SetString(key, value);
}
