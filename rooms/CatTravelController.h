#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "engine/store/DateTime.h"
#include "engine/util/Event.h"
#include "rooms/eTheftTypes.h"

// Sends the loaded room's pet through the portal and decides, at that moment, all the trip will
// bring: an item the room still lacks or coins, the item shown as loot, and the return date. All
// of it lives in the room's trip keys; nothing ticks here. It also keeps the count of collected
// trips, the player's progress clock.
//
// A room's trip: idle (the return date has passed or was never set, "IsStealingAtRoom_" 0),
// travelling (the return date lies ahead), back with loot (the date has passed, the flag is 1).
// Keys are written only for the loaded room.
class CatTravelController {
public:
    // The reward level of a complete room: every roll is gold.
    static constexpr int MaxRewardLevel = 4;
    // Weights of an item and of a gold roll, and the streak limits, by reward level 0..5.
    static constexpr std::array<int, 6> ItemDropValues{55, 40, 20, 35, 35, 100};
    static constexpr std::array<int, 6> GoldDropValues{25, 30, 50, 40, 40, 0};
    static constexpr std::array<int, 6> IteamStreakLimit{5, 4, 5, 5, 5, 10};
    static constexpr std::array<int, 6> GoldStreakLimit{3, 4, 2, 5, 5, 1};
    // What a trip lasts in a development run.
    static constexpr double DevTripSeconds = 10;
    // A collected trip refreshes the store's backup at most this often.
    static constexpr std::chrono::seconds BackupAfterTripEvery{60};

    // While set, every roll counts as an item roll (a developer promo code sets it for the run).
    static inline bool isCheating = false;

    // The pet id Travel was given, after the trip was scheduled.
    static inline engine::Event<int> CatWentToSteal;
    // The pet id of a collected trip, once it is counted.
    static inline engine::Event<int> CatIsBackFromSteal;
    // Right after a trip's keys were written, with the kind of trip they hold (the rate-me prompt
    // asks on it).
    static inline engine::Event<eTheftTypes> CatSendToSteal;
    // A send rolled item or coins and schedules the trip next (the pet barks on it).
    static inline engine::Event<> CatTripRolled;
    // The loaded room's travelling pet is now due at the date given (the bell, the debug control);
    // a send tells of its date by CatWentToSteal instead.
    static inline engine::Event<engine::DateTime> ReturnDateMoved;

    // What a collection handed over: the room, the item the pet brought (none when the stored id
    // names no item of the room) and whether that item is new to the player.
    struct CollectedTrip {
        int room = -1;
        std::optional<int> item;
        bool newItem = false;
    };

    // Collected trips ("TravelTimes").
    static int TravelCount();
    // How complete the loaded room is, 0..5.
    static int RewardLevel();

    static bool CanTravel();
    static bool CatIsBack();
    // The loaded room's return date; the minimum date when no trip was sent since the last
    // collection. A date further ahead than the longest trip is brought back to it; one at the
    // end of time reads as passed.
    static engine::DateTime ReturnDate();
    // The item the loaded room's pet brings, or none when the stored id is not one of the room's items.
    static std::optional<int> BroughtItem();
    // Stores a new return date for the loaded room's pet and raises ReturnDateMoved; false, and
    // nothing written, while no room is loaded.
    static bool MoveReturnDate(engine::DateTime date);

    // Sends the pet when it may travel (never when its return would saturate); false, and nothing
    // changed, otherwise.
    static bool Travel(int ID);
    static void SendCatSteal();
    static eTheftTypes GetRandomTheftType();
    static void ScheduleItemSteal();
    static void ScheduleGold();
    static void AddToStreak(eTheftTypes type);

    static engine::DateTime GetNextTravelTime();
    // Now plus the length of the trip that starts after `TravelCount` collected trips.
    static engine::DateTime GetDateNextDateFromData(int TravelCount);

    // Counts a collected trip and raises CatIsBackFromSteal.
    static void CallCatBackEvent(int CatID);
    // Collects the loaded room's returned pet: the trip count, the new item's ownership and the
    // reset of the trip keys are written together, so a kill at any moment leaves either all or
    // none of them, synced to survive a power cut. None, and nothing written, unless the pet is
    // back with loot: a trip is collected once. Refreshes the store's backup (at most once a
    // minute). Raises CatIsBackFromSteal and then, for a new item, ItemManager::ItemUnlocked.
    static std::optional<CollectedTrip> CollectTrip(int CatID);

    // The trip keys of a room.
    static std::string ReturnDateKey(int room) { return "SteallingRoom_" + std::to_string(room); }
    static std::string StealingKey(int room) { return "IsStealingAtRoom_" + std::to_string(room); }
    static std::string SecondsKey(int room) { return "StealingSecondsInRoom_" + std::to_string(room); }
    static std::string ItemKey(int room) { return "ItemAtRoom_" + std::to_string(room); }
    static constexpr const char* StreakTypeKey = "STREAK_TYPE";
    static constexpr const char* StreakCountKey = "STREAK_COUNT";
};
