#pragma once

#include "core/save/OrvoSaveBridge.h"

// The typed save layer over the preference store: every get reads the store, every set writes
// through at once. Key texts: the name ("gold"), the name and an id ("Cat_3"), or both halves of a
// pair with their ids ("Room_5Item_0").
class OrvoSavebridge_PrefStore final : public OrvoSaveBridge {
public:
    static constexpr const char* SnapshotKey = "SD";

    void SetInt(OrvoSaveNames::IntKeys key, std::int32_t value) override;
    std::int32_t GetInt(OrvoSaveNames::IntKeys key) override;
    void SetFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id, std::int32_t value) override;
    std::int32_t GetFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id) override;
    bool HasFixedInt(OrvoSaveNames::FixedIntKeys key, std::int32_t id) override;
    float GetFixedFloat(OrvoSaveNames::FixedFloatKeys key, std::int32_t id) override;
    void SetFixedFloat(OrvoSaveNames::FixedFloatKeys key, std::int32_t id, float value) override;
    void SetFloat(OrvoSaveNames::FloatKeys key, float value) override;
    float GetFloat(OrvoSaveNames::FloatKeys key) override;
    void SetString(OrvoSaveNames::StringKeys key, const std::string& value) override;
    std::string GetString(OrvoSaveNames::StringKeys key) override;
    void SetDate(OrvoSaveNames::FixedStringKeys key, std::int32_t id, const std::string& value) override;
    std::string GetDate(OrvoSaveNames::FixedStringKeys key, std::int32_t id) override;
    // A KeyType that is no member has no key: a warning, and nothing written, 0 or false.
    void SetPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID, std::int32_t SecondID,
                           std::int32_t Value) override;
    std::int32_t GetPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID,
                                   std::int32_t SecondID) override;
    bool HasPairedIntValue(OrvoSaveNames::MixedKeys KeyType, std::int32_t FirstID, std::int32_t SecondID) override;
    void SetSerializedData(const OrvoSaveRaw& data) override;
    std::optional<OrvoSaveRaw> GetSerializedData() override;
};
