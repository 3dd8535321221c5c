/*
 * Tracks a seven-day reward cycle in the preference store and pays out at most once per local day.
 * DailyDay gives the count of claimed days, ClaimedToday compares the last claim's date with the
 * time passed in, and Claim uses both before it writes. Skipped days do not reset the count.
 */
#include "core/shop/DailyRewardWeek.h"

#include <string>
#include <variant>

#include "core/save/DateEvents.h"
#include "core/wallet/Inventory.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/util/Log.h"

int DailyRewardWeek::DailyDay() {
    const auto stored = engine::Prefs().Value(TotalKey);
    if (!stored) return 0;
    const auto* days = std::get_if<std::int32_t>(&*stored);
    // 7 is invalid here because a finished week is stored as 0.
    if (days && *days >= 0 && *days < Days) return *days;
    engine::Log::Warning(std::string("DailyRewardWeek: the stored \"") + TotalKey +
                         "\" is not a day from 0 to 6; the week starts again at day 0");
    return 0;
}

bool DailyRewardWeek::FirstWeek() { return !engine::Prefs().HasKey(FirstWeekKey); }

bool DailyRewardWeek::ClaimedToday(engine::DateTime now) {
    const engine::DateTime claimed = DateEvents::GetDate(ClaimDayKey);
    if (claimed.IsMinValue()) return false;
    if (claimed > now) {
        engine::Log::Warning("DailyRewardWeek: the last daily reward is dated after now; it counts as taken today");
        DateEvents::UpdateDatePair(ClaimDayKey, now);
        return true;
    }
    return engine::DateTime::LocalDaysBetween(claimed, now) == 0;
}

engine::DateTime DailyRewardWeek::NextClaim(engine::DateTime now) { return now.LocalTomorrowAt(0); }

int DailyRewardWeek::ClaimedTiles(engine::DateTime now) {
    const int day = DailyDay();
    // Day 0 is ambiguous: claimed today, it means the seventh tile was just taken, so 7;
    // unclaimed, it means a fresh week, so 0.
    return day == 0 && ClaimedToday(now) ? Days : day;
}

bool DailyRewardWeek::Claim(engine::DateTime now, int gems, int coins) {
    if (ClaimedToday(now)) return false;
    const int next = DailyDay() + 1;
    engine::PrefTransaction claim(engine::Prefs(), engine::Durability::PowerSafe);
    // From 6 the next is 7, which wraps to 0 and ends the first week; from 2 it is simply 3.
    if (next == Days) {
        engine::Prefs().SetInt(TotalKey, 0);
        engine::Prefs().SetInt(FirstWeekKey, 1);
    } else {
        engine::Prefs().SetInt(TotalKey, next);
    }
    DateEvents::UpdateDatePair(ClaimDayKey, now);
    if (gems > 0) Inventory::AddGem(gems);
    if (coins > 0) Inventory::AddCoins(coins);
    if (claim.Commit()) return true;
    engine::Log::Error("DailyRewardWeek: the store could not keep today's daily reward; nothing was taken");
    // The wallet and the dates hold what the store just dropped.
    Inventory::LoadSavedData();
    DateEvents::LoadDateData();
    return false;
}
