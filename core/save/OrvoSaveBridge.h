/*
 * Declares the storage operations behind the typed save layer, grouped by key shape: a simple key,
 * a key with one id, and a key pair with two ids. Callers pass enum members and ids, and the
 * implementation decides the key text and the place of storage. The snapshot calls move all simple
 * keys as one value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/OrvoSaveNames.h"
#include "core/save/OrvoSaveRaw.h"

// Where the typed save layer keeps its values; OrvoSave forwards every operation here.
class OrvoSaveBridge {
public:
    // OrvoSave owns the implementation through a pointer to this base, so deleting it needs a
    // virtual destructor.
    virtual ~OrvoSaveBridge() = default;

    virtual void SetInt(OrvoSaveNames::IntKeys key, std::int32_t value) = 0;
    virtual std::int32_t GetInt(OrvoSaveNames::IntKeys key) = 0;
    virtual void SetFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id, std::int32_t value) = 0;
    virtual std::int32_t GetFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id) = 0;
    // The getter returns a plain number, so this is what separates a stored 0 from a missing key.
    virtual bool HasFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id) = 0;
    virtual float GetFixedFloat(OrvoSaveNames::FixedFloatKeys key, std::int32_t id) = 0;
    virtual void SetFixedFloat(OrvoSaveNames::FixedFloatKeys key, std::int32_t id, float value) = 0;
    virtual void SetFloat(OrvoSaveNames::FloatKeys key, float value) = 0;
    virtual float GetFloat(OrvoSaveNames::FloatKeys key) = 0;
    virtual void SetString(OrvoSaveNames::StringKeys key, const std::string& value) = 0;
    virtual std::string GetString(OrvoSaveNames::StringKeys key) = 0;
    virtual void SetDate(OrvoSaveNames::FixedStringKeys key, std::int32_t id, const std::string& value) = 0;
    virtual std::string GetDate(OrvoSaveNames::FixedStringKeys key, std::int32_t id) = 0;
    // The order of the ids matters: swapping them addresses a different key.
    virtual void SetPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID, std::int32_t SecondID,
                                   std::int32_t Value) = 0;
    virtual std::int32_t GetPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID,
                                           std::int32_t SecondID) = 0;
    virtual bool HasPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID, std::int32_t SecondID) = 0;
    // The snapshot kept under "SD".
    virtual void SetSerializedData(const OrvoSaveRaw& data) = 0;
    // The kept snapshot, empty when none is kept; nothing when the kept one does not decode.
    virtual std::optional<OrvoSaveRaw> GetSerializedData() = 0;
};
