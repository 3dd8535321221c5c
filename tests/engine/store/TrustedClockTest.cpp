// The clocks: the trusted one must not move with the device time, the real ones must advance on
// command, and the locator must always answer.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/store/FakeBootClock.h"
#include "engine/store/FakeClock.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/store/SystemDeviceClock.h"
#include "engine/store/SystemTrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

using engine::DateTime;
using engine::FakeBootClock;
using engine::FakeDeviceClock;
using engine::SystemTrustedClock;
using engine::TimeSpan;

DateTime At(const char* text) { return *DateTime::TryParse(text); }

class TrustedClockTest : public testing::Test {
protected:
    void SetUp() override { engine::Services::Install<engine::PrefStore>(store); }
    void TearDown() override { engine::Services::RemoveAll(); }

    std::unique_ptr<SystemTrustedClock> Start() {
        return std::make_unique<SystemTrustedClock>(wall, std::make_unique<FakeBootClock>(boot));
    }
    void Reboot(const std::string& id) {
        boot->id = id;
        boot->sinceBoot = TimeSpan::FromSeconds(30);
    }
    void Run(double seconds) {
        boot->sinceBoot = boot->sinceBoot + TimeSpan::FromSeconds(seconds);
        wall.Advance(seconds);
    }

    std::shared_ptr<engine::MemoryPrefStore> store = std::make_shared<engine::MemoryPrefStore>();
    std::shared_ptr<engine::FakeBoot> boot = std::make_shared<engine::FakeBoot>();
    const DateTime startTime = At("2026-12-26T05:18:45Z");
    FakeDeviceClock wall{startTime};
};

TEST_F(TrustedClockTest, ChangingTheDeviceTimeMidRunChangesNothing) {
    auto clock = Start();
    Run(10);
    wall.Advance(86400);
    EXPECT_EQ(clock->Now(), startTime.AddSeconds(10));
    wall.Advance(-3 * 86400);
    Run(5);
    EXPECT_EQ(clock->Now(), startTime.AddSeconds(15));
}

struct RestartCase {
    const char* name;
    bool reboot;
    double wallChange;    // seconds the device time is moved while the game is closed
    double expectedGain;  // seconds of trusted time from the kept time to the new start
};

std::ostream& operator<<(std::ostream& out, const RestartCase& c) { return out << c.name; }

class TrustedClockRestart : public TrustedClockTest, public testing::WithParamInterface<RestartCase> {};

// The first run keeps 15:00 after 100 s; the game is closed for 50 s of boot time.
TEST_P(TrustedClockRestart, StartsFromTheKeptTimeNeverBelowIt) {
    const RestartCase& c = GetParam();
    const DateTime kept = startTime.AddSeconds(100);
    {
        auto first = Start();
        Run(100);
        first->Save();
    }
    Run(50);
    if (c.reboot) Reboot("boot-2");
    wall.Advance(c.wallChange);

    auto second = Start();
    EXPECT_EQ(second->Now(), kept.AddSeconds(c.expectedGain));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrustedClockRestart,
    testing::Values(
        // Same boot: the boot clock tells how long the game was closed; the device time counts for nothing.
        RestartCase{"SameBootDeviceSetForward", false, 86400, 50},
        RestartCase{"SameBootDeviceSetBack", false, -86400, 50},
        // After a reboot only the device time is left, and it may only move the clock forward.
        RestartCase{"RebootDeviceSetBack", true, -86400, 0},
        RestartCase{"RebootDeviceAhead", true, 3600, 3650}),
    [](const testing::TestParamInfo<RestartCase>& info) { return info.param.name; });

TEST_F(TrustedClockTest, AdvanceMovesTheClockAndIsKept) {
    {
        auto clock = Start();
        clock->Advance(3600);
        EXPECT_EQ(clock->Now(), startTime.AddSeconds(3600));
        clock->Save();
    }
    Reboot("boot-2");
    EXPECT_EQ(Start()->Now(), startTime.AddSeconds(3600));
}

TEST_F(TrustedClockTest, TheTimeIsKeptEveryMinuteWithoutASave) {
    auto clock = Start();
    EXPECT_EQ(store->GetString(SystemTrustedClock::LastNowKey), startTime.ToString());
    Run(59);
    clock->Now();
    EXPECT_EQ(store->GetString(SystemTrustedClock::LastNowKey), startTime.ToString());
    Run(1);
    clock->Now();
    EXPECT_EQ(store->GetString(SystemTrustedClock::LastNowKey), startTime.AddSeconds(60).ToString());
}

TEST_F(TrustedClockTest, AnUnreadableKeptTimeIsIgnoredWithAWarning) {
    store->SetString(SystemTrustedClock::LastNowKey, "26/12/2026 05:18:45");
    wall.Advance(-60);
    engine::LogCapture log;
    auto clock = Start();
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "Trusted clock: the kept time \"26/12/2026 05:18:45\" is unreadable and was ignored."});
    EXPECT_EQ(clock->Now(), startTime.AddSeconds(-60));
}

// A kept time far ahead, by a hand edit or a clock that ran ahead, would hold every trip out.
TEST_F(TrustedClockTest, AKeptTimeMoreThanADayAheadOfTheDeviceIsDropped) {
    for (const DateTime kept : {startTime.AddSeconds(86400), At("2030-01-01T00:00:00Z"), DateTime::MaxValue()}) {
        const bool dropped = kept != startTime.AddSeconds(86400);
        for (const bool sameBoot : {true, false}) {
            SCOPED_TRACE(kept.ToString() + (sameBoot ? ", same boot" : ", after a reboot"));
            store->SetString(SystemTrustedClock::LastNowKey, kept.ToString());
            store->SetString(SystemTrustedClock::BootIdKey, sameBoot ? boot->id : "boot-0");
            store->SetString(SystemTrustedClock::SinceBootKey, std::to_string(boot->sinceBoot.TotalMicroseconds()));
            engine::LogCapture log;
            auto clock = Start();
            EXPECT_EQ(clock->Now(), dropped ? startTime : kept);
            EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), dropped ? 1u : 0u);
            if (dropped) {
                EXPECT_EQ(log.Texts(engine::LogLevel::Warning)[0],
                          "Trusted clock: the kept time " + kept.ToString() +
                              " lies more than a day ahead of the device's " + startTime.ToString() +
                              "; it was dropped and the clock goes on from the device time.");
            }
            EXPECT_EQ(store->GetString(SystemTrustedClock::LastNowKey), clock->Now().ToString());
        }
    }
}

TEST(SystemDeviceClock, AdvanceKeepsAnOffset) {
    engine::SystemDeviceClock clock;
    const DateTime before = clock.Now();
    clock.Advance(3600);
    EXPECT_GE(clock.Now() - before, TimeSpan::FromHours(1));
    EXPECT_LT(clock.Now() - before, TimeSpan::FromHours(2));
}

TEST(ServiceLookup, WithNothingInstalledEachServiceFallsBackOnceWithAWarning) {
    engine::Services::RemoveAll();
    engine::LogCapture log;
    engine::PrefStore& store = engine::Prefs();
    engine::DeviceClock& device = engine::DeviceTime();
    engine::TrustedClock& trusted = engine::TrustedTime();
    EXPECT_EQ(&engine::Prefs(), &store);
    EXPECT_EQ(&engine::DeviceTime(), &device);
    EXPECT_EQ(&engine::TrustedTime(), &trusted);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"No preference store installed; preferences are kept in memory only.",
                                        "No device clock installed; using the system clock.",
                                        "No trusted clock installed; using the system's."}));
    // The fallback trusted clock keeps its time in the fallback store, not in a user's file.
    EXPECT_TRUE(store.HasKey(SystemTrustedClock::LastNowKey));
    engine::Services::RemoveAll();
}

}  // namespace
