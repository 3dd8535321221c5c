#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/store/MemoryPrefStore.h"
#include "engine/util/Services.h"

namespace test {

// A fresh process over an empty store in memory.
class FreshStore : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticState::ResetAll();
        engine::Services::Install<engine::PrefStore>(store);
    }
    void TearDown() override {
        engine::Services::Remove<engine::PrefStore>();
        engine::StaticState::ResetAll();
    }
    // Another run of the game on the same store.
    void Restart() { engine::StaticState::ResetAll(); }

    std::shared_ptr<engine::MemoryPrefStore> store = std::make_shared<engine::MemoryPrefStore>();
};

}  // namespace test
