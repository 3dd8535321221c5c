/*
 * Checks three tutorial flags that live under separate integer keys, and the combined answer that
 * needs all of them. Most tests plant values in a fresh store and read them through TutorialFlags,
 * or write through its setters and look at the store. One test swaps in a store that records what
 * a kill would leave behind, because finishing everything at once must not be split.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/FreshStore.h"
#include "core/save/TutorialFlags.h"
#include "engine/util/Services.h"
#include "support/KillPointStore.h"

namespace {

using Flags = test::FreshStore;

struct Stored {
    const char* key;
    int value;
};

// The values to plant and the four answers expected from them.
struct FlagCase {
    std::vector<Stored> stored;
    bool first, second, third, finished;
};

TEST_F(Flags, EachFlagIsItsOwnKeyAndTheTutorialNeedsAllThree) {
    // The rule is non-zero, not one: 2 and -1 both count as finished, while a stored 0 reads the
    // same as a missing key.
    const std::vector<FlagCase> cases = {
        {{}, false, false, false, false},
        {{{"Tutorial_Finished_Shed", 1}}, true, false, false, false},
        {{{"Tutorial_Finished_Shed", 1}, {"Tutorial_Finished_Garden", 1}}, true, true, false, false},
        {{{"Tutorial_Finished_Garden", 1}, {"Tutorial_Finished_Lobby", 1}}, false, true, true, false},
        {{{"Tutorial_Finished_Shed", 2}, {"Tutorial_Finished_Garden", -1}, {"Tutorial_Finished_Lobby", 1}},
         true,
         true,
         true,
         true},
        {{{"Tutorial_Finished_Shed", 0}, {"Tutorial_Finished_Garden", 1}, {"Tutorial_Finished_Lobby", 1}},
         false,
         true,
         true,
         false},
    };
    for (const auto& c : cases) {
        // The cases share one store, so a flag left by the previous case would leak into the next.
        store->DeleteAll();
        for (const auto& s : c.stored) store->SetInt(s.key, s.value);
        EXPECT_EQ(TutorialFlags::IsFirstTutorialFinished(), c.first);
        EXPECT_EQ(TutorialFlags::IsSecondTutorialFinished(), c.second);
        EXPECT_EQ(TutorialFlags::IsThirdTutorialFinsihed(), c.third);
        EXPECT_EQ(TutorialFlags::TutorialFinished(), c.finished);
    }
}

TEST_F(Flags, TheSettersWriteOneAndAWipeClearsEveryFlag) {
    TutorialFlags::FinishTutorial();
    TutorialFlags::FinishSecondTutorial();
    TutorialFlags::FinishThirdTutorial();
    EXPECT_TRUE(TutorialFlags::TutorialFinished());
    // Keys come back sorted, so this order says nothing about the order of the setter calls.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Tutorial_Finished_Garden", "Tutorial_Finished_Lobby",
                                                       "Tutorial_Finished_Shed"}));
    EXPECT_EQ(store->GetInt("Tutorial_Finished_Lobby"), 1);

    store->DeleteAll();
    EXPECT_FALSE(TutorialFlags::IsFirstTutorialFinished());
    EXPECT_FALSE(TutorialFlags::TutorialFinished());
}

TEST_F(Flags, AKillWhileTheTutorialEndsLeavesAllThreeFlagsOrNone) {
    auto kills = std::make_shared<test::KillPointStore>();
    // TutorialFlags finds its store through Services, so the recording store has to be installed
    // before FinishAll and the fixture's own put back at the end.
    engine::Services::Install<engine::PrefStore>(kills);
    TutorialFlags::FinishAll();
    // Without a recorded state the loop below would pass without checking anything.
    ASSERT_FALSE(kills->durable.empty());
    for (const auto& left : kills->durable) {
        // Each recorded state gives 0 or 1 per key; a sum of 1 or 2 would mean a kill can split
        // the ending.
        const std::size_t flags = left.count("Tutorial_Finished_Shed") + left.count("Tutorial_Finished_Garden") +
                                  left.count("Tutorial_Finished_Lobby");
        EXPECT_TRUE(flags == 0 || flags == 3) << flags << " of the three flags";
    }
    // From here commits fail, and the flags must then read as unset instead of showing a finish
    // that was not saved.
    kills->failCommits = true;
    kills->DeleteAll();
    TutorialFlags::FinishAll();
    EXPECT_FALSE(TutorialFlags::IsFirstTutorialFinished()) << "a failed save leaves none";
    engine::Services::Install<engine::PrefStore>(store);
}

TEST_F(Flags, AFlagStoredAsAnotherTypeIsUnset) {
    // The text "1" is not the integer 1, and it is not converted.
    store->SetString("Tutorial_Finished_Shed", "1");
    EXPECT_FALSE(TutorialFlags::IsFirstTutorialFinished());
}

}  // namespace
