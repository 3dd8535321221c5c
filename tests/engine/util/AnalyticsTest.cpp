/*
 * Sends events through the static Analytics interface and checks its two outputs, the Info lines
 * in the log and the list returned by Recorded(). The record outlives a single test object, so the
 * fixture captures the log for each test and resets the static state afterwards.
 */
#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>

#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    // Without this reset, events from one test would still be in Recorded() when the next test
    // compares the whole list.
    void TearDown() override { StaticState::ResetAll(); }
    LogCapture log;
};

TEST_F(AnalyticsTest, EachEventIsOneInfoLineWithItsParametersInOrder) {
    Analytics::Event("START");
    Analytics::Event("CatTravel", {{"Type", "Item"}, {"Room", 0}});
    Analytics::Event("Mood", {{"Level", 0.5f}, {"Scale", -2.0f}});
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{
                                             "Analytics: START",
                                             "Analytics: CatTravel {Type=Item, Room=0}",
                                             "Analytics: Mood {Level=0.5, Scale=-2}",
                                         }));
    EXPECT_EQ(Analytics::Recorded(), (std::vector<AnalyticsEvent>{
                                         {"START", {}},
                                         {"CatTravel", {{"Type", "Item"}, {"Room", 0}}},
                                         {"Mood", {{"Level", 0.5f}, {"Scale", -2.0f}}},
                                     }));
}

TEST_F(AnalyticsTest, ClearAndStaticResetEmptyTheRecord) {
    Analytics::Event("BackAtDay_1");
    Analytics::Clear();
    EXPECT_TRUE(Analytics::Recorded().empty());
    // A fresh event is needed here: the record is already empty after Clear(), so the reset would
    // otherwise prove nothing.
    Analytics::Event("BackAtDay_2");
    StaticState::ResetAll();
    EXPECT_TRUE(Analytics::Recorded().empty());
}

}  // namespace
}  // namespace engine
