#pragma once

#include "engine/store/DateTime.h"

// The stored week of daily rewards: the days of the streak already claimed, whether the first
// week is still running, and the local calendar day (trusted clock) of the last claim. One claim a
// day; a claim is one transaction, so quitting at any moment keeps all of it or none.
class DailyRewardWeek {
public:
    static constexpr const char* TotalKey = "TotalDailyRewards";
    static constexpr const char* FirstWeekKey = "FirstWeekReward";
    static constexpr const char* ClaimDayKey = "DailyRewardClaimDay";
    static constexpr int Days = 7;

    // Days of this week's streak already claimed, 0 to 6; anything else reads 0, with a warning.
    static int DailyDay();
    // True until the first full week has been claimed.
    static bool FirstWeek();
    // Whether today's reward was taken. A claim day later than now was read back from a moved
    // clock or a hand-edited store: it counts as today, stored as now, so it locks one day at most.
    static bool ClaimedToday(engine::DateTime now);
    // Local midnight after now: when the next claim opens.
    static engine::DateTime NextClaim(engine::DateTime now);
    // The tiles to draw as claimed: a week finished today shows all seven until tomorrow.
    static int ClaimedTiles(engine::DateTime now);
    // Steps the streak (the seventh day starts a new, later week), stamps the day and pays
    // `gems` gems and `coins` coins, all in one transaction. False, with nothing kept, when today
    // was claimed already or the store could not keep it.
    static bool Claim(engine::DateTime now, int gems, int coins);
};
