/*
 * Keeps one strip slot's trip in the save, with every entry addressed by the slot's id: the return
 * date, the trip's full length, the pet, its room and the loot list. Getters read the save anew on
 * each call, and the time queries compare the stored date with the trusted clock. Loot is appended
 * entry by entry with AddStealObject and read back through GetStealList, which checks generic
 * items against the room of origin, so that room has to be stored before the list is read.
 */
#include "rooms/strip/CatSlot.h"

#include <cmath>

#include "core/localisation/LanguageWizard.h"
#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "rooms/ItemManager.h"
#include "rooms/RoomController.h"
#include "rooms/status/ActiveDogRecord.h"

namespace {

using Fixed = OrvoSaveNames::FixedIntKeys;
using Mixed = OrvoSaveNames::MixedKeys;

// Accepts the whole range from GenericItem to NewDog, both ends included, so a kind whose number
// falls outside it is treated as unknown.
bool IsTheftType(int kind) { return kind >= static_cast<int>(eTheftTypes::GenericItem) && kind <= static_cast<int>(eTheftTypes::NewDog); }

}  // namespace

CatSlot::CatSlot(int id) : iD(id), SlotKey(OrvoSaveNames::Name(OrvoSaveNames::FixedStringKeys::CatTimer_) + std::to_string(id)) {}

engine::DateTime CatSlot::GetDate() const { return DateEvents::GetDate(SlotKey); }

void CatSlot::SetDate(engine::DateTime dateTime) {
    DateEvents::UpdateDatePair(SlotKey, dateTime);
    // The full length is stored now because the time left shrinks from here on and could not give
    // it back later; GetTotalSpanSeconds reads it.
    OrvoSave::SetFixedFloat(OrvoSaveNames::FixedFloatKeys::CatSlotTotalSeconds_, iD,
                            GetSpanInSeconds(engine::TrustedTime().Now(), dateTime));
    // The minimum date stands for no trip, so storing it does not count as sending the pet.
    if (!dateTime.IsMinValue()) CatSendToSteal();
}

// Negative once the return date has passed; the callers that show or return the time left turn
// that into 0.
double CatSlot::GetSpanSeconds() const { return (GetDate() - engine::TrustedTime().Now()).TotalSeconds(); }

float CatSlot::GetSpanInSeconds(engine::DateTime originTime, engine::DateTime endTime) {
    return static_cast<float>((endTime - originTime).TotalSeconds());
}

float CatSlot::GetTotalSpanSeconds() const {
    return OrvoSave::GetFixedFloat(OrvoSaveNames::FixedFloatKeys::CatSlotTotalSeconds_, iD);
}

// The comparison is strict: at the very second of the return date the time left is already 0, but
// the slot is not ready yet. The minimum date reads as ready.
bool CatSlot::IsReady() const { return GetDate() < engine::TrustedTime().Now(); }

std::string CatSlot::GetTimeLeft() const {
    const double left = GetSpanSeconds();
    // Rounds to the nearest second, whereas GetTimeLeftInt cuts the fraction off: 59.6 seconds
    // left read "60" here and 59 there.
    return left > 0 ? engine::GroupDigits(static_cast<std::int64_t>(std::llround(left))) : "0";
}

float CatSlot::GetRawTimeLeft() const {
    const double left = GetSpanSeconds();
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

int CatSlot::GetTimeLeftInt() const {
    const float left = GetRawTimeLeft();
    // A return date past the end of an int's seconds was not written by the game.
    return left < 2.0e9f ? static_cast<int>(left) : 2000000000;
}

void CatSlot::Unlock() { OrvoSave::SetFixedInt(Fixed::CatSlotUnlock_, iD, 1); }

int CatSlot::GetCatSkinID() const {
    const int stored = OrvoSave::GetFixedInt(Fixed::CatSlotSkinID_, iD);
    // A bad id is replaced in the answer only; the save keeps it, so the warning returns with each
    // read.
    if (ActiveDogRecord::IsDogID(stored)) return stored;
    engine::Log::Warning("CatSlot " + std::to_string(iD) + ": pet " + std::to_string(stored) + " is no pet; pet 0 instead");
    return 0;
}

void CatSlot::SetCatSkinID(int value) { OrvoSave::SetFixedInt(Fixed::CatSlotSkinID_, iD, value); }

int CatSlot::GetRoomOrigin() const {
    const int stored = OrvoSave::GetFixedInt(Fixed::CatSlotRoomOrigin_, iD);
    if (stored >= 0 && stored < RoomController::TotalRooms) return stored;
    engine::Log::Warning("CatSlot " + std::to_string(iD) + ": room " + std::to_string(stored) + " is no room; room 0 instead");
    return 0;
}

void CatSlot::SetRoomOrigin(int value) { OrvoSave::SetFixedInt(Fixed::CatSlotRoomOrigin_, iD, value); }

int CatSlot::GetStealListCount() const {
    const int stored = OrvoSave::GetFixedInt(Fixed::CatSlotListCount_, iD);
    // A count outside the range reads as 0, so the next AddStealObject writes entry 0 and stores a
    // count of 1.
    if (stored >= 0 && stored <= kMaxStealEntries) return stored;
    engine::Log::Warning("CatSlot " + std::to_string(iD) + ": a steal list of " + std::to_string(stored) +
                         " entries was not written by the game; it reads as empty");
    return 0;
}

void CatSlot::SetStealListCount(int value) { OrvoSave::SetFixedInt(Fixed::CatSlotListCount_, iD, value); }

void CatSlot::AddStealObject(eTheftTypes ItemToAdd, int value) {
    const int index = GetStealListCount();
    OrvoSave::SetPairedIntValue(Mixed::CatSlotItemList, iD, index, static_cast<int>(ItemToAdd));
    OrvoSave::SetPairedIntValue(Mixed::CatSlotItemValue, iD, index, value);
    // The count is raised last, after kind and value stand at the same index, so it never covers
    // an entry still to be written. With a count of 2, the entry goes to index 2 and the count
    // becomes 3.
    SetStealListCount(index + 1);
}

eTheftTypes CatSlot::GetStealObject(int index) const {
    const int kind = OrvoSave::GetPairedIntValue(Mixed::CatSlotItemList, iD, index);
    // An unknown kind becomes Other without a warning here, while GetStealList leaves such an
    // entry out.
    return IsTheftType(kind) ? static_cast<eTheftTypes>(kind) : eTheftTypes::Other;
}

int CatSlot::GetStealValue(int index) const { return OrvoSave::GetPairedIntValue(Mixed::CatSlotItemValue, iD, index); }

bool CatSlot::HasEntry(int index) const {
    return OrvoSave::HasPairedIntValue(Mixed::CatSlotItemList, iD, index) &&
           OrvoSave::HasPairedIntValue(Mixed::CatSlotItemValue, iD, index);
}

std::vector<CatSlot::StealEntry> CatSlot::GetStealList() const {
    std::vector<StealEntry> list;
    const int count = GetStealListCount();
    const std::string slot = "CatSlot " + std::to_string(iD);
    for (int i = 0; i < count; ++i) {
        // Entries are appended without gaps, so the first missing one ends the list. A count of 5
        // with only entries 0 to 2 present logs that it holds 3 and returns at most those three.
        if (!HasEntry(i)) {
            engine::Log::Warning(slot + ": the steal list counts " + std::to_string(count) + " entries but holds " +
                                 std::to_string(i));
            break;
        }
        // The raw number is read instead of calling GetStealObject, which would hide an unknown
        // kind behind Other.
        const int kind = OrvoSave::GetPairedIntValue(Mixed::CatSlotItemList, iD, i);
        const int value = GetStealValue(i);
        engine::Log::Info("ITEM ID::: " + std::to_string(value));
        if (!IsTheftType(kind)) {
            engine::Log::Warning(slot + ": entry " + std::to_string(i) + " is of no known kind (" + std::to_string(kind) + "); left out");
            continue;
        }
        const auto type = static_cast<eTheftTypes>(kind);
        // A generic item's value is an index into the items of the room the pet came from, so with
        // 20 items there 0 to 19 pass and 20 is left out. Skipping one entry keeps the rest, so
        // positions in the returned list can differ from the stored indexes.
        if (type == eTheftTypes::GenericItem && (value < 0 || value >= ItemManager::GetTotalItemsOnRoom(GetRoomOrigin()))) {
            engine::Log::Warning(slot + ": entry " + std::to_string(i) + " names item " + std::to_string(value) +
                                 ", which its room does not have; left out");
            continue;
        }
        // Memento pieces are likewise counted from 0, up to kMementoPieces - 1. Values of the
        // remaining kinds go into the list unchecked.
        if (type == eTheftTypes::Memento && (value < 0 || value >= kMementoPieces)) {
            engine::Log::Warning(slot + ": entry " + std::to_string(i) + " names memento piece " + std::to_string(value) +
                                 ", which no picture has; left out");
            continue;
        }
        list.emplace_back(type, value);
    }
    return list;
}

// Goes through GetCatSkinID, so a stored id that names no pet yields the name of pet 0.
std::string CatSlot::GetCatName() const { return LanguageWizard::GetCatName(GetCatSkinID()); }
