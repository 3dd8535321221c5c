#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/DateTime.h"

// Named points in time (the first login, each room's trip return, the next rate prompt ...). A name
// never set reads as the minimum date, which every caller takes as never set or not scheduled.
//
// Stored form: "SavedTime_Key_" + n (n from 0, no gaps) holds the n-th name; the name itself holds
// its date as invariant ISO 8601 UTC text ("2026-12-26T05:18:45.000000Z"), which reads back
// exactly in every region. The dates are loaded on first use and kept; every change rewrites them
// all, a text that was no date as it stood. A wipe of the store forgets them, so the wipe is never
// written back.
class DateEvents {
public:
    static constexpr const char* IndexKey = "SavedTime_Key_";

    // Loads first when nothing is loaded yet; the name is not added.
    static engine::DateTime GetDate(std::string_view Key);
    // Sets (or adds, after every other name) the date of a name, then rewrites the store.
    static void UpdateDatePair(std::string_view Key, engine::DateTime dateString);
    static void SaveDates();
    // Builds the dates from the store: the index is read up to its first gap; a slot whose named
    // key is missing is skipped.
    static void LoadDateData();
    // Adds a name with its stored text, unless the name is already there (the first one wins). A
    // text that does not read as a date: a warning, and the name reads as never set.
    static void AddDatePair(std::string_view Key, std::string_view dateString);
    // Whether the name's stored text read as no date (until the name is set again).
    static bool IsUnreadable(std::string_view Key);

    static std::optional<engine::DateTime> StringToDate(std::string_view iDate);
    static std::string DateToString(engine::DateTime iDate);

    static bool DataLoaded();
};
