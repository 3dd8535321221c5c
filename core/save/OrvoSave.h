#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/OrvoSaveBridge.h"
#include "core/save/OrvoSaveNames.h"
#include "core/save/OrvoSaveRaw.h"

// The typed keys of the game's persistent values. Keeps no values of its own: every get reads the
// store and every set writes through at once. A missing key reads 0, 0.0 or the empty text; only
// the Has... operations tell it from a stored default.
class OrvoSave {
public:
    static void SetInt(OrvoSaveNames::IntKeys key, std::int32_t value);
    static std::int32_t GetInt(OrvoSaveNames::IntKeys key);
    static void SetFloat(OrvoSaveNames::FloatKeys key, float value);
    static float GetFloat(OrvoSaveNames::FloatKeys key);
    static void SetString(OrvoSaveNames::StringKeys key, const std::string& value);
    static std::string GetString(OrvoSaveNames::StringKeys key);

    static void SetFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id, std::int32_t value);
    static std::int32_t GetFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id);
    static bool HasFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id);
    static void SetFixedFloat(OrvoSaveNames::FixedFloatKeys key, std::int32_t id, float value);
    static float GetFixedFloat(OrvoSaveNames::FixedFloatKeys key, std::int32_t id);
    // Any text, despite the name; the game's dates live in DateEvents.
    static void SetDate(OrvoSaveNames::FixedStringKeys key, std::int32_t id, const std::string& value);
    static std::string GetDate(OrvoSaveNames::FixedStringKeys key, std::int32_t id);

    // Ids in the order of the pair: SetPairedIntValue(RoomItem, item, room, 1) writes "Room_<item>Item_<room>".
    static void SetPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID, std::int32_t SecondID,
                                  std::int32_t Value);
    static std::int32_t GetPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID,
                                          std::int32_t SecondID);
    static bool HasPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID, std::int32_t SecondID);

    // Keeps the simple keys that hold something other than the default under "SD".
    static void SerializeCurrentData();
    // Writes the kept simple keys back; keys the snapshot lacks are left alone. No snapshot kept:
    // nothing written. A snapshot that does not decode: a warning, nothing written.
    static void LoadSerializedData();

    // The last snapshot taken or restored; none before the first.
    static const std::optional<OrvoSaveRaw>& rawData();

private:
    static OrvoSaveBridge& bridge();
};
