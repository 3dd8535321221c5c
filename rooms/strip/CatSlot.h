#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/store/DateTime.h"
#include "engine/util/Event.h"
#include "rooms/eTheftTypes.h"

// One stored slot of the trip strip: the return date of a trip, its pet, the room it left from and
// the list of what it brings back. What a hand-edited store holds that the game never writes reads
// as the slot's default, with a warning.
class CatSlot {
public:
    using CatSlotAction = engine::Event<>;
    using StealEntry = std::pair<eTheftTypes, int>;
    // A steal list longer than this was not written by the game.
    static constexpr int kMaxStealEntries = 64;
    static constexpr int kMementoPieces = 15;

    explicit CatSlot(int id);

    engine::DateTime GetDate() const;
    // Also stores the trip's length from now; a real date raises CatSendToSteal.
    void SetDate(engine::DateTime dateTime);
    void ClearSlot() { SetDate(engine::DateTime::MinValue()); }
    double GetSpanSeconds() const;
    static float GetSpanInSeconds(engine::DateTime originTime, engine::DateTime endTime);
    float GetTotalSpanSeconds() const;
    bool OnTheft() const { return !GetDate().IsMinValue(); }
    bool IsReady() const;
    // The seconds left in groups of three, "0" once none are.
    std::string GetTimeLeft() const;
    float GetRawTimeLeft() const;
    int GetTimeLeftInt() const;
    bool IsReturing() const { return GetSpanSeconds() < 600; }
    bool IsUnlocked() const { return true; }
    void Unlock();

    int GetCatSkinID() const;
    void SetCatSkinID(int value);
    int GetRoomOrigin() const;
    void SetRoomOrigin(int value);
    int GetStealListCount() const;
    void SetStealListCount(int value);
    void ClearStealList() { SetStealListCount(0); }
    void AddStealObject(eTheftTypes ItemToAdd, int value);
    eTheftTypes GetStealObject(int index) const;
    int GetStealValue(int index) const;
    // The entries that name something that exists, in order.
    std::vector<StealEntry> GetStealList() const;
    std::string GetCatName() const;

    int iD = 0;
    std::string SlotKey;
    CatSlotAction CatSendToSteal;

private:
    bool HasEntry(int index) const;
};
