/*
 * Works out who is owned in the loaded room by asking ItemManager about each id on every call, and
 * builds the order, the counts and the random draws on those lists. Pet data goes through one
 * cache keyed by room and pet; the sprite, face and tint queries fetch through it with the loaded
 * room's id. A separate older list of missing cats rests on the Cat_ values of the save:
 * GetLockedCatID fills it when it is empty and UnlockCat takes cats off it.
 */
#include "rooms/CatManager.h"

#include <map>
#include <string>
#include <utility>

#include "core/save/OrvoSave.h"
#include "engine/assets/Resources.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"

namespace {

struct RosterState {
    // By (room, pet): each pet's asset, loaded once, serves every later call.
    std::map<std::pair<int, int>, std::shared_ptr<CatData>> CatItems;
    // Empty means either not filled yet or no cat missing; GetLockedCatID scans the save again in
    // both cases.
    std::vector<int> LockedCats;
    std::shared_ptr<engine::Sprite> unknownCat;
    // The older list mirrors the store: a wipe empties it.
    engine::Connection wiped;
};

RosterState& State() {
    static RosterState state;
    // The static initialiser runs once, so the reset hook is registered a single time however
    // often State is called.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { state = RosterState{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

// Ids are scanned upwards, which gives the ascending order. The two values of `owned` split the
// same range, so both lists together hold each id below MaxCats once.
std::vector<int> PetsOfLoadedRoom(bool owned) {
    const int room = LoadedRoom::ID();
    std::vector<int> ids;
    for (int id = 0; id < CatManager::MaxCats; ++id) {
        if (ItemManager::IsDogUnlocked(id, room) == owned) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::vector<int> CatManager::UnlockedCats() { return PetsOfLoadedRoom(true); }

std::vector<int> CatManager::LockedDogs() { return PetsOfLoadedRoom(false); }

std::vector<int> CatManager::OrderedCats() {
    std::vector<int> ordered = UnlockedCats();
    const std::vector<int> missing = LockedDogs();
    ordered.insert(ordered.end(), missing.begin(), missing.end());
    return ordered;
}

// With pets 0, 2 and 5 owned the order begins 0, 2, 5, 1, 3, so CatItt(5) gives 2 and CatItt(1)
// gives 3.
int CatManager::CatItt(int value) {
    const std::vector<int> ordered = OrderedCats();
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (ordered[i] == value) return static_cast<int>(i);
    }
    return -1;
}

int CatManager::GetTotalUnlockedCatsForRoom(int value) {
    int owned = 0;
    for (int id = 0; id < MaxCats; ++id) {
        if (ItemManager::IsDogUnlocked(id, value)) ++owned;
    }
    return owned;
}

int CatManager::GetUnlockedCatID() {
    const std::vector<int> owned = UnlockedCats();
    if (owned.empty()) {
        engine::Log::Warning("CatManager: room " + std::to_string(LoadedRoom::ID()) +
                             " owns no pet; pet 0 stands in");
        return 0;
    }
    // The draw relies on Range leaving out its upper bound; the empty list has already returned
    // above.
    return owned[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(owned.size())))];
}

std::shared_ptr<CatData> CatManager::GetCat(int UniqueID, int roomID) {
    engine::Log::Info("CatData GetCat, UniqueID: " + std::to_string(UniqueID) + ", roomID: " + std::to_string(roomID));
    auto& cache = State().CatItems;
    // The room comes first in the key, while the parameters name the pet first.
    const auto key = std::make_pair(roomID, UniqueID);
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    const std::string path = "DogsData/Room_" + std::to_string(roomID) + "/CatData_" + std::to_string(UniqueID);
    engine::Log::Info(path);
    auto data = engine::Resources::Load<CatData>(path);
    if (!data) {
        engine::Log::Error("Could not found cat data from Resources, UniqueId: " + std::to_string(UniqueID));
        return nullptr;
    }
    cache.emplace(key, data);
    return data;
}

std::shared_ptr<engine::Sprite> CatManager::GetSprite(int UniqueID) {
    auto data = GetCat(UniqueID, LoadedRoom::ID());
    return data ? data->GetSprite() : nullptr;
}

std::shared_ptr<engine::ObjectTemplate> CatManager::GetUnicornFace(int UniqueID) {
    auto data = GetCat(UniqueID, LoadedRoom::ID());
    return data ? data->GetUnicornFace() : nullptr;
}

engine::Color CatManager::GetColor(int UniqueID, eCatPart part) {
    constexpr engine::Color black{0, 0, 0, 1};
    // Tested before GetCat, so a part without a tint costs no asset load.
    if (part != eCatPart::mouth && part != eCatPart::eyes) return black;
    auto data = GetCat(UniqueID, LoadedRoom::ID());
    if (!data) return black;
    return part == eCatPart::mouth ? data->faceColor : data->eyesColor;
}

std::shared_ptr<engine::Sprite> CatManager::UnknownCat() {
    auto& unknown = State().unknownCat;
    if (!unknown) unknown = engine::Resources::Load<engine::Sprite>("AnimationSprites/Dogs/UnknownCatIcon");
    return unknown;
}

bool CatManager::IsCatUnlocked(int UniqueID) {
    return UniqueID == 0 || OrvoSave::GetFixedInt(OrvoSaveNames::FixedIntKeys::Cat_, UniqueID) != 0;
}

// The save is written and the list trimmed before the event goes out, so a listener that asks
// IsCatUnlocked or LockedCats already sees the cat as owned.
void CatManager::UnlockCat(int UniqueID) {
    OrvoSave::SetFixedInt(OrvoSaveNames::FixedIntKeys::Cat_, UniqueID, 1);
    std::erase(State().LockedCats, UniqueID);
    CatUnlocked(UniqueID);
}

int CatManager::GetLockedCatID() {
    auto& locked = State().LockedCats;
    if (locked.empty()) {
        State().wiped = engine::Prefs().Wiped.Connect([] { State().LockedCats.clear(); });
        // Starts at 1 because cat 0 counts as owned without a stored value.
        for (int id = 1; id < MaxCats; ++id) {
            if (!IsCatUnlocked(id)) locked.push_back(id);
        }
    }
    if (locked.empty()) {
        engine::Log::Warning("CatManager: every cat is owned; there is none to hand out");
        return -1;
    }
    return locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

void CatManager::CloudSaveCheck() {
    for (int id : UnlockedCats()) {
        if (id != 0 && !IsCatUnlocked(id)) State().LockedCats.push_back(id);
    }
    // The event carries 0 rather than one of the ids put back above; no Cat_ value is written
    // here.
    CatUnlocked(0);
}

const std::vector<int>& CatManager::LockedCats() { return State().LockedCats; }

std::span<const int> CatManager::catsPerRoom() { return RoomController::nodes; }
