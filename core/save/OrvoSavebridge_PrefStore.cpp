/*
 * Builds the text of each key and passes the value on to the preference store. Simple keys use
 * their name, FixedKey appends an id, and PairedKey joins two such halves. The object has no
 * fields and asks for the store on each call, so it can be replaced at any time without losing
 * values. The snapshot is one more text in the same store, encoded and decoded by OrvoSaveRaw.
 */
#include "core/save/OrvoSavebridge_PrefStore.h"

#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"

namespace {

template <class Key>
std::string FixedKey(Key key, std::int32_t id) {
    // Cat_ with id 3 gives "Cat_3"; the underscore is part of the name, so none is added here.
    return OrvoSaveNames::Name(key) + std::to_string(id);
}

// RoomItem with 5 and 0 gives "Room_5" and "Item_0", joined as "Room_5Item_0". The second name
// starts with a letter, which marks where the first id ends.
std::optional<std::string> PairedKey(OrvoSaveNames::MixedKeys type, std::int32_t firstId, std::int32_t secondId) {
    const auto pair = OrvoSaveNames::PairOf(type);
    if (!pair) {
        engine::Log::Warning("OrvoSave: MixedKeys " + std::to_string(static_cast<std::int32_t>(type)) +
                             " names no key pair.");
        return std::nullopt;
    }
    return FixedKey(pair->first, firstId) + FixedKey(pair->second, secondId);
}

}  // namespace

void OrvoSavebridge_PrefStore::SetInt(OrvoSaveNames::IntKeys key, std::int32_t value) {
    engine::Prefs().SetInt(OrvoSaveNames::Name(key), value);
}

std::int32_t OrvoSavebridge_PrefStore::GetInt(OrvoSaveNames::IntKeys key) {
    return engine::Prefs().GetInt(OrvoSaveNames::Name(key));
}

void OrvoSavebridge_PrefStore::SetFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id, std::int32_t value) {
    engine::Prefs().SetInt(FixedKey(key, id), value);
}

std::int32_t OrvoSavebridge_PrefStore::GetFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id) {
    return engine::Prefs().GetInt(FixedKey(key, id));
}

bool OrvoSavebridge_PrefStore::HasFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id) {
    return engine::Prefs().HasKey(FixedKey(key, id));
}

float OrvoSavebridge_PrefStore::GetFixedFloat(OrvoSaveNames::FixedFloatKeys key, std::int32_t id) {
    return engine::Prefs().GetFloat(FixedKey(key, id));
}

void OrvoSavebridge_PrefStore::SetFixedFloat(OrvoSaveNames::FixedFloatKeys key, std::int32_t id, float value) {
    engine::Prefs().SetFloat(FixedKey(key, id), value);
}

void OrvoSavebridge_PrefStore::SetFloat(OrvoSaveNames::FloatKeys key, float value) {
    engine::Prefs().SetFloat(OrvoSaveNames::Name(key), value);
}

float OrvoSavebridge_PrefStore::GetFloat(OrvoSaveNames::FloatKeys key) {
    return engine::Prefs().GetFloat(OrvoSaveNames::Name(key));
}

void OrvoSavebridge_PrefStore::SetString(OrvoSaveNames::StringKeys key, const std::string& value) {
    engine::Prefs().SetString(OrvoSaveNames::Name(key), value);
}

std::string OrvoSavebridge_PrefStore::GetString(OrvoSaveNames::StringKeys key) {
    return engine::Prefs().GetString(OrvoSaveNames::Name(key));
}

void OrvoSavebridge_PrefStore::SetDate(OrvoSaveNames::FixedStringKeys key, std::int32_t id, const std::string& value) {
    // The text is stored as given, with no check that it is a date.
    engine::Prefs().SetString(FixedKey(key, id), value);
}

std::string OrvoSavebridge_PrefStore::GetDate(OrvoSaveNames::FixedStringKeys key, std::int32_t id) {
    return engine::Prefs().GetString(FixedKey(key, id));
}

void OrvoSavebridge_PrefStore::SetPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID,
                                                 std::int32_t SecondID, std::int32_t Value) {
    // Without a key the value is dropped; the warning from PairedKey is the only sign, as the
    // caller gets no result.
    if (const auto key = PairedKey(KeyType, FirstID, SecondID)) engine::Prefs().SetInt(*key, Value);
}

std::int32_t OrvoSavebridge_PrefStore::GetPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID,
                                                         std::int32_t SecondID) {
    const auto key = PairedKey(KeyType, FirstID, SecondID);
    // The same 0 that a missing key reads, so the caller cannot tell the two apart from the
    // result.
    return key ? engine::Prefs().GetInt(*key) : 0;
}

bool OrvoSavebridge_PrefStore::HasPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID,
                                                 std::int32_t SecondID) {
    const auto key = PairedKey(KeyType, FirstID, SecondID);
    // The test of key must come first, since an empty optional may not be dereferenced.
    return key && engine::Prefs().HasKey(*key);
}

void OrvoSavebridge_PrefStore::SetSerializedData(const OrvoSaveRaw& data) {
    // There is one slot, so each snapshot replaces the one before it.
    engine::Prefs().SetString(SnapshotKey, data.Encode());
}

std::optional<OrvoSaveRaw> OrvoSavebridge_PrefStore::GetSerializedData() {
    const std::string stored = engine::Prefs().GetString(SnapshotKey);
    // No snapshot is a normal case and gives an empty one without a warning; an empty optional is
    // kept for a text that fails to decode.
    if (stored.empty()) return OrvoSaveRaw{};
    std::optional<OrvoSaveRaw> data = OrvoSaveRaw::Decode(stored);
    // The stored text is left in place, so the warning returns on each attempt until a new
    // snapshot replaces it.
    if (!data) engine::Log::Warning("OrvoSave: the snapshot under \"SD\" does not decode; nothing was restored.");
    return data;
}
