/*
 * Checks how named dates are kept in the preference store and read back. A date is stored as text
 * under its own name, and numbered SavedTime_Key_ slots list the names, so loading walks the slots
 * and then reads the dates they name. The tests either go through UpdateDatePair or fill the store
 * by hand, call Restart to drop what is in memory, and then look at both sides. The minimum date
 * stands for never set.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/save/DateEvents.h"
#include "core/save/FreshStore.h"
#include "engine/store/DateTime.h"
#include "engine/util/Log.h"

namespace {

using engine::DateTime;
using test::FreshStore;

// The result is dereferenced unchecked, so the text must be a valid date.
DateTime At(const char* text) { return *DateTime::TryParse(text); }

class Dates : public FreshStore {
protected:
    // The names of the index slots, in slot order, up to the first gap.
    std::vector<std::string> Index() const {
        std::vector<std::string> names;
        for (int n = 0; store->HasKey("SavedTime_Key_" + std::to_string(n)); ++n) {
            names.push_back(store->GetString("SavedTime_Key_" + std::to_string(n)));
        }
        return names;
    }
};

// Asking for a date must not create its key or an index slot.
TEST_F(Dates, ANameNeverSetIsTheMinimumDateAndWritesNothing) {
    EXPECT_EQ(DateEvents::GetDate("FirstLogin"), DateTime::MinValue());
    EXPECT_TRUE(store->Keys().empty());
}

// Setting A again changes its date but not its slot, so the order stays A, B. Texts always carry
// six fraction digits and a Z, even where the input had none.
TEST_F(Dates, EveryChangeRewritesTheIndexAndTheInvariantTexts) {
    DateEvents::UpdateDatePair("A", At("2026-12-26T05:18:45Z"));
    DateEvents::UpdateDatePair("B", At("2027-01-02T23:59:59.000001Z"));
    DateEvents::UpdateDatePair("A", At("2028-02-29T12:00:00Z"));

    EXPECT_EQ(Index(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(store->GetString("A"), "2028-02-29T12:00:00.000000Z");
    EXPECT_EQ(store->GetString("B"), "2027-01-02T23:59:59.000001Z");
}

// The microseconds must survive the round trip. A stored minimum date is a real entry with its own
// text, though GetDate cannot tell it from a name never set.
TEST_F(Dates, StoredDatesReadBackExactlyInTheNextRun) {
    const DateTime trip = At("2026-12-26T05:18:45.123456Z");
    DateEvents::UpdateDatePair("SteallingRoom_1", trip);
    DateEvents::UpdateDatePair("CatTimer_0", DateTime::MinValue());
    Restart();

    EXPECT_EQ(DateEvents::GetDate("SteallingRoom_1"), trip);
    EXPECT_EQ(DateEvents::GetDate("CatTimer_0"), DateTime::MinValue());
    EXPECT_EQ(store->GetString("CatTimer_0"), "0001-01-01T00:00:00.000000Z");
}

struct LoadCase {
    const char* what;
    std::map<std::string, std::string> stored;
    // The names expected in the first slots once one more date has been set.
    std::vector<std::string> indexAfterNextSave;
    std::vector<std::string> notLoaded;
};

// Each case writes an index by hand, restarts so that it is loaded anew, then sets one date to
// force a rewrite. With slots 0, 1 and 3 filled, loading stops at the missing slot 2, so D is not
// loaded and New takes slot 2.
TEST_F(Dates, LoadingReadsTheIndexUpToItsFirstGapAndSkipsMissingDates) {
    const std::string t = "2026-12-26T05:18:45.000000Z";
    const std::vector<LoadCase> cases = {
        {"a gap ends the index",
         {{"SavedTime_Key_0", "A"}, {"SavedTime_Key_1", "B"}, {"SavedTime_Key_3", "D"}, {"A", t}, {"B", t}, {"D", t}},
         {"A", "B", "New"},
         {"D"}},
        {"a slot naming a missing key is skipped",
         {{"SavedTime_Key_0", "A"}, {"SavedTime_Key_1", "B"}, {"SavedTime_Key_2", "C"}, {"A", t}, {"C", t}},
         {"A", "C", "New"},
         {"B"}},
        {"two slots naming one key load it once",
         {{"SavedTime_Key_0", "A"}, {"SavedTime_Key_1", "A"}, {"SavedTime_Key_2", "C"}, {"A", t}, {"C", t}},
         {"A", "C", "New"},
         {}},
    };
    for (const auto& c : cases) {
        store->DeleteAll();
        for (const auto& [key, value] : c.stored) store->SetString(key, value);
        Restart();

        DateEvents::UpdateDatePair("New", At("2030-01-01T00:00:00Z"));

        const std::vector<std::string> index = Index();
        // Only the leading slots are compared. In the gap case an old slot 3 may still stand
        // behind the three rewritten ones.
        EXPECT_EQ(std::vector<std::string>(index.begin(), index.begin() + c.indexAfterNextSave.size()),
                  c.indexAfterNextSave)
            << c.what;
        for (const auto& name : c.indexAfterNextSave) {
            EXPECT_NE(DateEvents::GetDate(name), DateTime::MinValue()) << c.what << ": " << name;
        }
        for (const auto& name : c.notLoaded) {
            EXPECT_EQ(DateEvents::GetDate(name), DateTime::MinValue()) << c.what << ": " << name;
        }
    }
}

// A date kept in a region's own form (or broken) reads as never set; the other dates stay.
TEST_F(Dates, ATextThatIsNoDateReadsAsNeverSetWithAWarning) {
    // Regional date forms, an empty text and a plain word all count as no date; only the invariant
    // form is read.
    for (const char* text : {"12/26/2026 5:18:45 AM", "26.12.2026 05:18:45", "", "soon"}) {
        store->DeleteAll();
        store->SetString("SavedTime_Key_0", "Broken");
        store->SetString("SavedTime_Key_1", "Fine");
        store->SetString("Broken", text);
        store->SetString("Fine", "2026-12-26T05:18:45Z");
        Restart();
        // The capture starts after Restart and still sees the warning, so the index is read at the
        // first GetDate. The second GetDate adds no further warning.
        engine::LogCapture log;

        EXPECT_EQ(DateEvents::GetDate("Broken"), DateTime::MinValue()) << text;
        EXPECT_EQ(DateEvents::GetDate("Fine"), At("2026-12-26T05:18:45Z")) << text;
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                  std::vector<std::string>{"DateEvents: the date \"Broken\" holds \"" + std::string(text) +
                                           "\", which is no date; it reads as never set."});
    }
}

// The player's broken text stays as typed while other dates change, so it reads as broken at the
// next start too; setting the name replaces it.
TEST_F(Dates, ATextThatIsNoDateIsKeptAsItStandsUntilItsNameIsSet) {
    store->SetString("SavedTime_Key_0", "Broken");
    store->SetString("Broken", "soon");
    Restart();
    EXPECT_TRUE(DateEvents::IsUnreadable("Broken"));
    // A name never set is not unreadable, though GetDate gives the minimum date for both.
    // IsUnreadable is what tells them apart.
    EXPECT_FALSE(DateEvents::IsUnreadable("FirstLogin"));

    // This change rewrites the index, and writing the minimum date for Broken at that point would
    // destroy the player's text.
    DateEvents::UpdateDatePair("FirstLogin", At("2026-12-26T05:18:45Z"));
    EXPECT_EQ(store->GetString("Broken"), "soon");
    Restart();
    EXPECT_TRUE(DateEvents::IsUnreadable("Broken"));

    DateEvents::UpdateDatePair("Broken", At("2027-01-01T00:00:00Z"));
    EXPECT_FALSE(DateEvents::IsUnreadable("Broken"));
    EXPECT_EQ(DateEvents::GetDate("Broken"), At("2027-01-01T00:00:00Z"));
    EXPECT_EQ(store->GetString("Broken"), "2027-01-01T00:00:00.000000Z");
}

// A fresh start wipes the store after the splash asked for the trip dates: they must not come back.
TEST_F(Dates, AWipedStoreIsNeverWrittenBack) {
    DateEvents::UpdateDatePair("SteallingRoom_0", At("2026-12-26T05:18:45Z"));
    store->DeleteAll();

    // No Restart comes before this read: the dates in memory must be dropped as soon as the store
    // is found empty. Otherwise the next update would write the trip date back and FirstLogin
    // would not get slot 0.
    EXPECT_EQ(DateEvents::GetDate("SteallingRoom_0"), DateTime::MinValue());
    DateEvents::UpdateDatePair("FirstLogin", At("2026-12-27T08:00:00Z"));

    EXPECT_EQ(Index(), std::vector<std::string>{"FirstLogin"});
    EXPECT_FALSE(store->HasKey("SteallingRoom_0"));
}

}  // namespace
