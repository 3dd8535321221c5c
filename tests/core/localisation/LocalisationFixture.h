/*
 * Gives a localisation test a clean start and helpers to change the device's locale and the stored
 * preferences. State is reset on both sides of a test, so nothing cached leaks into the next one.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/localisation/LocalisationRegistration.h"
#include "engine/platform/DeviceQueries.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/util/Services.h"

namespace test {

// A fresh process: nothing stored, an English device, the localisation types known.
class Localisation : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticState::ResetAll();
        engine::Services::Install<engine::PrefStore>(std::make_shared<engine::MemoryPrefStore>());
        engine::DeviceQueries::SetSystemLanguage({"en", "US"});
        RegisterLocalisationAssets();
    }
    void TearDown() override {
        engine::Services::Remove<engine::PrefStore>();
        engine::DeviceQueries::Reset();
        engine::StaticState::ResetAll();
    }
    static void Device(const char* language, const char* country = "") {
        engine::DeviceQueries::SetSystemLanguage({language, country});
    }
    // Valid only between SetUp and TearDown, while the store is installed.
    static engine::PrefStore& Prefs() { return *engine::Services::Get<engine::PrefStore>(); }
};

}  // namespace test
