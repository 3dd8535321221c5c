/*
 * Checks that the device's unique id is made once, kept in the installed PrefStore and read back
 * from there afterwards; the fixture installs a memory store as that service and removes it again.
 */
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

using namespace engine;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    DeviceTest() { Services::Install<PrefStore>(store); }
    ~DeviceTest() override { Services::Remove<PrefStore>(); }
    std::shared_ptr<MemoryPrefStore> store = std::make_shared<MemoryPrefStore>();
};

}  // namespace

TEST_F(DeviceTest, TheUniqueIdIsARandomUuidMadeOnceAndKeptInTheStore) {
    LogCapture log;

    const std::string id = Device(AppStore::None).UniqueId();
    // The fixed 4 and the [89ab] are the version and variant digits of a random UUID.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(store->GetString(Device::UniqueIdKey), id);
    // A new Device holds nothing from the first, so the same id can only come from the store.
    EXPECT_EQ(Device(AppStore::None).UniqueId(), id) << "a later run must find the same id";
    EXPECT_FALSE(log.ContainsPart(id));

    std::set<std::string> made;
    for (int i = 0; i < 100; ++i) made.insert(Device::MakeUniqueId());
    EXPECT_EQ(made.size(), 100u);
}
