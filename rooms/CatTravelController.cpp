/*
 * Runs a pet's trip as a few stored keys per room. CanTravel opens the way, SendCatSteal rolls a
 * kind and lets the streak limits overrule it, and Schedule draws the loot and writes the date,
 * length, flag and item in one transaction. Later queries compare the stored return date with the
 * trusted clock and look at the flag, so a trip needs no running timer. CollectTrip ends it in a
 * second transaction and raises its events only after the commit. Flags, streaks, counts and dates
 * that no trip could have written are reported and put right as they are read.
 */
#include "rooms/CatTravelController.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <string_view>
#include <vector>

#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/RunOptions.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "texts/CatTravelTimes.h"

namespace {

// When a collected trip last refreshed the backup in this process.
std::optional<std::chrono::steady_clock::time_point> lastTripBackup;

// A collected trip is progress worth a fresh backup, at most once a minute.
void RefreshBackupAfterTrip() {
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { lastTripBackup.reset(); });
        return true;
    }();
    (void)resetRegistered;
    // A steady clock does not follow changes to the device's time, so setting the clock can
    // neither stretch nor skip the minute. With no earlier refresh in this run the backup is made
    // at once.
    const auto now = std::chrono::steady_clock::now();
    if (lastTripBackup && now - *lastTripBackup < CatTravelController::BackupAfterTripEvery) return;
    lastTripBackup = now;
    engine::Prefs().RefreshBackup();
}

constexpr auto TravelTimes = OrvoSaveNames::IntKeys::TravelTimes;

// An int key as the game writes it. Another type, or a value the game never writes, was edited by
// hand: a warning, and the key goes back to its default so the warning comes once.
template <class Valid>
int StoredInt(std::string_view key, Valid valid) {
    engine::PrefStore& prefs = engine::Prefs();
    const std::optional<engine::PrefValue> stored = prefs.Value(key);
    const bool wrongType = stored && !std::holds_alternative<std::int32_t>(*stored);
    // The type test comes first because std::get throws when the variant holds another type.
    const int value = wrongType || !stored ? 0 : std::get<std::int32_t>(*stored);
    // A missing key is checked as 0, and the reset below writes 0 too, so `valid` has to accept 0
    // for the warning to come only once.
    if (!wrongType && valid(value)) return value;
    engine::Log::Warning("CatTravelController: \"" + std::string(key) + "\" holds " +
                         (wrongType ? std::string("no whole number") : std::to_string(value)) +
                         ", which no trip writes; it reads 0");
    prefs.SetInt(key, 0);
    return 0;
}

bool AnyCount(int value) { return value >= 0; }
bool StreakKind(int value) {
    return value == static_cast<int>(eTheftTypes::GenericItem) || value == static_cast<int>(eTheftTypes::Gold);
}

// "IsStealingAtRoom_": 1 from the send until the loot is collected, 0 otherwise.
int StealingFlag(int room) {
    return StoredInt(CatTravelController::StealingKey(room), [](int v) { return v == 0 || v == 1; });
}

engine::TimeSpan RowDuration(const CatTravelTimesRow& row) {
    if (row._Type == "seconds") return engine::TimeSpan::FromSeconds(row._Value);
    if (row._Type == "minutes") return engine::TimeSpan::FromMinutes(row._Value);
    if (row._Type == "hours") return engine::TimeSpan::FromHours(row._Value);
    // A unit other than the three above counts as 20 minutes, the same length
    // GetDateNextDateFromData gives when there is no row.
    return engine::TimeSpan::FromMinutes(20);
}

// No trip lasts longer than the table's longest row: a date further ahead was not written by a trip.
engine::TimeSpan LongestTrip() {
    static const engine::TimeSpan longest = [] {
        // Starting from the development length keeps ReturnDate from cutting a development trip
        // short when the table's rows are shorter. The result is kept for the whole process.
        engine::TimeSpan span = engine::TimeSpan::FromSeconds(CatTravelController::DevTripSeconds);
        for (const CatTravelTimesRow& row : CatTravelTimes::Instance().Rows) span = std::max(span, RowDuration(row));
        return span;
    }();
    return longest;
}

// The percentage is cut to a whole number: 199 of 200 items is 99 and level 3, so only a complete
// room reaches 4. 34 of 40 is 85, also level 3, and 3 of 40 is 7, level 0. Below 5 percent the
// answer is 5, a column of its own in the weight tables where gold weighs 0, so a nearly empty
// room rolls items only. A room without items counts as complete.
int Level(int owned, int limit) {
    const int p = limit > 0 ? owned * 100 / limit : 100;
    if (p < 5) return 5;
    if (p < 20) return 0;
    if (p < 50) return 1;
    if (p < 85) return 2;
    if (p <= 99) return 3;
    return 4;
}

// Schedules a trip of one kind; an empty list hands over to the other kind.
void Schedule(eTheftTypes kind, bool mayFallBack) {
    const int room = LoadedRoom::ID();
    const bool item = kind == eTheftTypes::GenericItem;
    // An item trip draws from what the room lacks, a gold trip shows something it already owns. A
    // room with nothing owned therefore has no gold loot, and a complete room has no item loot.
    const std::vector<int> list = item ? ItemManager::GetLockedItems(room) : ItemManager::GetUnlockedItems(room);
    if (list.empty()) {
        if (mayFallBack) {
            // Passing false ends the hand-over after one step; with both lists empty nothing is
            // stored, and neither CatSendToSteal nor the streak follows.
            Schedule(item ? eTheftTypes::Gold : eTheftTypes::GenericItem, false);
        } else {
            engine::Log::Warning("CatTravelController: room " + std::to_string(room) + " has no items; no trip sent");
        }
        return;
    }
    const int loot = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    const engine::DateTime sent = engine::TrustedTime().Now();
    const engine::DateTime date = CatTravelController::GetNextTravelTime();
    // A date at the end of time, or not after the send, would keep the pet out for good.
    if (date <= sent || date == engine::DateTime::MaxValue()) {
        engine::Log::Warning("CatTravelController: the trip of room " + std::to_string(room) + " sent at " +
                             sent.ToString() + " would return at " + date.ToString() + "; no trip sent");
        return;
    }
    // The date comes from the trusted clock but the length is measured on the device clock, so it
    // takes in the gap between them: a 1200 second trip on a device 300 seconds ahead is stored as
    // 900.
    const double seconds = (date - engine::DeviceTime().Now()).TotalSeconds();
    {
        engine::PrefStore& prefs = engine::Prefs();
        // The keys belong together: a flag of 1 beside an old, passed date would make CatIsBack
        // true at once.
        engine::PrefTransaction trip(prefs);
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(room), date);
        // A device clock far off the trusted one must not give a negative or overflowing length.
        prefs.SetInt(CatTravelController::SecondsKey(room),
                     static_cast<int>(engine::Clamp(seconds, 0.0, static_cast<double>(INT_MAX))));
        prefs.SetInt(CatTravelController::StealingKey(room), 1);
        prefs.SetInt(CatTravelController::ItemKey(room), loot);
        if (!trip.Commit()) {
            engine::Log::Error("CatTravelController: the trip of room " + std::to_string(room) + " could not be stored");
            DateEvents::LoadDateData();
            // Leaving here keeps the event, the analytics and the streak for trips that were
            // really stored.
            return;
        }
    }
    // Raised after the transaction's scope has closed, so listeners find the trip's keys in place.
    // The streak is updated last and still describes the earlier trips while they run.
    CatTravelController::CatSendToSteal(kind);
    engine::Analytics::Event("CatTravel", {{"Room", room}, {"Type", std::string(item ? "Item" : "Gold")}});
    CatTravelController::AddToStreak(kind);
}

}  // namespace

int CatTravelController::TravelCount() {
    const int count = OrvoSave::GetInt(TravelTimes);
    if (count >= 0) return count;
    engine::Log::Warning("CatTravelController: the trip count is " + std::to_string(count) + "; it reads 0");
    OrvoSave::SetInt(TravelTimes, 0);
    return 0;
}

int CatTravelController::RewardLevel() {
    const int room = LoadedRoom::ID();
    return Level(static_cast<int>(ItemManager::GetUnlockedItems(room).size()), ItemManager::GetTotalItemsOnRoom(room));
}

engine::DateTime CatTravelController::ReturnDate() {
    const int room = LoadedRoom::ID();
    // Without a room there is no key to read; the callers test the room themselves, since the
    // minimum date would otherwise pass as a finished trip.
    if (room < 0) return engine::DateTime::MinValue();
    const engine::DateTime date = DateEvents::GetDate(ReturnDateKey(room));
    if (date.IsMinValue()) return date;
    const engine::DateTime now = engine::TrustedTime().Now();
    if (date == engine::DateTime::MaxValue()) {
        // No trip returns at the end of time: the pet is back.
        const engine::DateTime back = now - engine::TimeSpan::FromSeconds(1);
        engine::Log::Warning("CatTravelController: the pet of room " + std::to_string(room) +
                             " was due back at the end of time; it is back");
        // One second in the past, because CanTravel and CatIsBack want a date strictly before now.
        DateEvents::UpdateDatePair(ReturnDateKey(room), back);
        return back;
    }
    const engine::DateTime latest = now + LongestTrip();
    if (date <= latest) return date;
    engine::Log::Warning("CatTravelController: the pet of room " + std::to_string(room) + " was due back at " +
                         date.ToString() + ", later than any trip; it is due at " + latest.ToString());
    // Writing the date back lets the wait run down. With a longest row of 2 hours and a date 5
    // hours ahead, the pet is due 2 hours from this call; left unwritten, each later call would
    // again answer 2 hours from its own now.
    DateEvents::UpdateDatePair(ReturnDateKey(room), latest);
    return latest;
}

bool CatTravelController::CanTravel() {
    const int room = LoadedRoom::ID();
    const engine::DateTime now = engine::TrustedTime().Now();
    // A clock so near the end of time that a trip's return would saturate sends nobody.
    const bool returnFits = now + LongestTrip() < engine::DateTime::MaxValue();
    // The minimum date of a room that never sent a pet passes the date test. The flag must be 0 as
    // well, so a returned pet has to be collected before the next send can replace its loot.
    return room >= 0 && returnFits && ReturnDate() < now && StealingFlag(room) == 0;
}

bool CatTravelController::CatIsBack() {
    const int room = LoadedRoom::ID();
    return room >= 0 && ReturnDate() < engine::TrustedTime().Now() && StealingFlag(room) == 1;
}

std::optional<int> CatTravelController::BroughtItem() {
    const int room = LoadedRoom::ID();
    // Read without StoredInt, because 0 is a real item id here: resetting a bad value to 0 would
    // hand out item 0 instead of nothing.
    const int item = engine::Prefs().GetInt(ItemKey(room));
    if (item >= 0 && item < ItemManager::GetTotalItemsOnRoom(room)) return item;
    engine::Log::Warning("CatTravelController: \"" + ItemKey(room) + "\" holds " + std::to_string(item) +
                         ", no item of room " + std::to_string(room) + "; the pet brings none");
    return std::nullopt;
}

bool CatTravelController::MoveReturnDate(engine::DateTime date) {
    const int room = LoadedRoom::ID();
    if (room < 0) return false;
    // The flag is left alone, so a past date given to a travelling pet makes CatIsBack true at
    // once.
    DateEvents::UpdateDatePair(ReturnDateKey(room), date);
    ReturnDateMoved(date);
    return true;
}

bool CatTravelController::Travel(int ID) {
    // SendCatSteal does not test this itself; run during a trip, it would write over that trip's
    // keys.
    if (!CanTravel()) return false;
    SendCatSteal();
    CatWentToSteal(ID);
    return true;
}

eTheftTypes CatTravelController::GetRandomTheftType() {
    const int level = RewardLevel();
    const auto L = static_cast<std::size_t>(level);
    if (level == MaxRewardLevel) {
        // The number drawn is not used; a complete room gets gold whatever it is.
        engine::Random::Range(0, GoldDropValues[L]);
        return eTheftTypes::Gold;
    }
    // At level 1 the weights are 40 and 30, so r runs from 0 to 69: 0 to 39 is an item, 40 to 69
    // gold. At level 5 the gold weight is 0 and each roll is an item.
    const int r = engine::Random::Range(0, ItemDropValues[L] + GoldDropValues[L]);
    return r < ItemDropValues[L] ? eTheftTypes::GenericItem : eTheftTypes::Gold;
}

void CatTravelController::SendCatSteal() {
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { isCheating = false; });
        return true;
    }();
    (void)resetRegistered;
    eTheftTypes roll = GetRandomTheftType();
    CatTripRolled();
    if (isCheating) roll = eTheftTypes::GenericItem;
    // Type and count are read before scheduling, because a stored trip changes both through
    // AddToStreak.
    const int type = StoredInt(StreakTypeKey, StreakKind);
    const int count = StoredInt(StreakCountKey, AnyCount);
    const auto L = static_cast<std::size_t>(RewardLevel());
    if (roll == eTheftTypes::GenericItem) {
        if (type != static_cast<int>(eTheftTypes::GenericItem)) {
            ScheduleItemSteal();
        } else if (count > IteamStreakLimit[L]) {
            ScheduleGold();
            // Needed when the gold trip fell back to an item: AddToStreak then lengthened the item
            // streak, and the count would stay above the limit. After a true change of kind the
            // count is already gone.
            engine::Prefs().SetInt(StreakCountKey, 0);
        } else {
            ScheduleItemSteal();
        }
    } else {
        if (type != static_cast<int>(eTheftTypes::Gold)) {
            ScheduleGold();
        } else if (count > GoldStreakLimit[L]) {
            ScheduleItemSteal();
            // The same for gold: in a complete room the item trip falls back to gold, and the gold
            // streak starts again from 0.
            engine::Prefs().SetInt(StreakCountKey, 0);
        } else {
            ScheduleGold();
        }
    }
}

void CatTravelController::ScheduleItemSteal() { Schedule(eTheftTypes::GenericItem, true); }

void CatTravelController::ScheduleGold() { Schedule(eTheftTypes::Gold, true); }

// Schedule passes the kind that was really sent, which can differ from the roll after a streak
// limit or an empty list.
void CatTravelController::AddToStreak(eTheftTypes type) {
    engine::PrefStore& prefs = engine::Prefs();
    if (StoredInt(StreakTypeKey, StreakKind) == static_cast<int>(type)) {
        // Saturating keeps the count from wrapping to a negative number, which AnyCount would
        // reject and reset.
        prefs.SetInt(StreakCountKey, engine::SaturatingAdd(StoredInt(StreakCountKey, AnyCount), 1));
    } else {
        prefs.SetInt(StreakTypeKey, static_cast<int>(type));
        // A deleted count reads 0, so the first trip of a new kind is not counted as a repeat.
        prefs.DeleteKey(StreakCountKey);
    }
}

engine::DateTime CatTravelController::GetNextTravelTime() { return GetDateNextDateFromData(TravelCount()); }

engine::DateTime CatTravelController::GetDateNextDateFromData(int TravelCount) {
    const auto& rows = CatTravelTimes::Instance().Rows;
    const int count = static_cast<int>(rows.size());
    int row = std::max(TravelCount, 0);
    // Past the end of the table one of the last four rows is drawn: with 10 rows and 25 collected
    // trips, a row from 6 to 9. A shorter table draws from all its rows.
    if (row >= count) row = engine::Random::Range(std::max(count - 4, 0), count);
    const engine::DateTime now = engine::TrustedTime().Now();
    if (engine::DevMode()) return now.AddSeconds(DevTripSeconds);
    // An empty table offers no row to index, so the trip gets a fixed length.
    if (row >= count) return now + engine::TimeSpan::FromMinutes(20);
    return now + RowDuration(rows[static_cast<std::size_t>(row)]);
}

// Shares the count and the event with CollectTrip but leaves the date, flag and loot alone;
// calling both for one trip would count it twice.
void CatTravelController::CallCatBackEvent(int CatID) {
    OrvoSave::SetInt(TravelTimes, engine::SaturatingAdd(TravelCount(), 1));
    CatIsBackFromSteal(CatID);
}

std::optional<CatTravelController::CollectedTrip> CatTravelController::CollectTrip(int CatID) {
    if (!CatIsBack()) return std::nullopt;
    CollectedTrip trip;
    trip.room = LoadedRoom::ID();
    trip.item = BroughtItem();
    {
        engine::PrefStore& prefs = engine::Prefs();
        engine::PrefTransaction collect(prefs, engine::Durability::PowerSafe);
        OrvoSave::SetInt(TravelTimes, engine::SaturatingAdd(TravelCount(), 1));
        // The test of trip.item comes first, so an empty optional is not dereferenced and a trip
        // without a valid item leaves newItem false.
        trip.newItem = trip.item && ItemManager::StoreItemUnlocked(*trip.item, trip.room);
        // The minimum date and a flag of 0 make the room idle again. The item key keeps its old
        // value until the next stored send replaces it.
        DateEvents::UpdateDatePair(ReturnDateKey(trip.room), engine::DateTime::MinValue());
        prefs.SetInt(StealingKey(trip.room), 0);
        if (!collect.Commit()) {
            engine::Log::Error("CatTravelController: the trip of room " + std::to_string(trip.room) +
                               " could not be collected; it stays back with its loot");
            DateEvents::LoadDateData();
            // Returning before the events means listeners hear nothing of a trip that can still be
            // collected.
            return std::nullopt;
        }
    }
    // Comes after the commit, so the refreshed backup can take in this trip.
    RefreshBackupAfterTrip();
    CatIsBackFromSteal(CatID);
    if (trip.newItem) ItemManager::ItemUnlocked(*trip.item);
    return trip;
}
