#pragma once

#include "engine/store/PrefStore.h"

namespace engine {

// Writes that stand or fall together: they are kept when Commit() is called and rolled back when
// the transaction ends without it (an early return, an error path).
//     PrefTransaction trip;
//     prefs.SetInt("IsStealingAtRoom_2", 1); prefs.SetInt("ItemAtRoom_2", 14);
//     trip.Commit();
// Writes that record progress (a collected trip, a purchase, a payment) ask for Durability::PowerSafe.
class PrefTransaction {
public:
    explicit PrefTransaction(PrefStore& store = Prefs(), Durability durability = Durability::Ordinary);
    ~PrefTransaction();
    PrefTransaction(const PrefTransaction&) = delete;
    PrefTransaction& operator=(const PrefTransaction&) = delete;

    // True when the writes stand (see PrefStore::Commit). A second call does nothing.
    bool Commit();

private:
    PrefStore& store;
    bool open = true;
};

}  // namespace engine
