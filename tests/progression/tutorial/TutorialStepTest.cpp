/*
 * Checks how the tutorial flags live in the store: three integer keys, each read on its own, and a
 * combined answer that needs all three. The tests write raw keys or go through the setters, then
 * read the flags back through TutorialStep's static methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/FreshStore.h"
#include "progression/TutorialStep.h"

namespace {

using Flags = test::FreshStore;

struct Stored {
    const char* key;
    int value;
};

struct FlagCase {
    std::vector<Stored> stored;
    bool first, second, third, finished;
};

TEST_F(Flags, EachFlagIsItsOwnKeyAndTheTutorialNeedsAllThree) {
    // The flags do not depend on each other's order: the second and third can be set without the
    // first. The values 2 and -1 count as set just as 1 does, while a stored 0 reads like a
    // missing key.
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
        // All cases share one store, so the keys of the case before have to go first.
        store->DeleteAll();
        for (const auto& s : c.stored) store->SetInt(s.key, s.value);
        EXPECT_EQ(TutorialStep::IsFirstTutorialFinished(), c.first);
        EXPECT_EQ(TutorialStep::IsSecondTutorialFinished(), c.second);
        EXPECT_EQ(TutorialStep::IsThirdTutorialFinsihed(), c.third);
        EXPECT_EQ(TutorialStep::TutorialFinished(), c.finished);
    }
}

TEST_F(Flags, TheSettersWriteOneAndAWipeClearsEveryFlag) {
    TutorialStep::FinishTutorial();
    TutorialStep::FinishSecondTutorial();
    TutorialStep::FinishThirdTutorial();
    EXPECT_TRUE(TutorialStep::TutorialFinished());
    // The keys are expected in alphabetical order, not in the order they were set. Comparing the
    // whole list also shows that the setters write nothing else.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Tutorial_Finished_Garden", "Tutorial_Finished_Lobby",
                                                       "Tutorial_Finished_Shed"}));
    EXPECT_EQ(store->GetInt("Tutorial_Finished_Lobby"), 1);

    store->DeleteAll();
    EXPECT_FALSE(TutorialStep::IsFirstTutorialFinished());
    EXPECT_FALSE(TutorialStep::TutorialFinished());
}

TEST_F(Flags, AFlagStoredAsAnotherTypeIsUnset) {
    // The text "1" is not turned into a number, so the flag reads as if its key were missing.
    store->SetString("Tutorial_Finished_Shed", "1");
    EXPECT_FALSE(TutorialStep::IsFirstTutorialFinished());
}

}  // namespace
