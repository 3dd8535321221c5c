#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/render/Sprite.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"
#include "rooms/CatData.h"

enum class eCatPart : int { eyes = 0, mouth = 1 };

inline std::span<const engine::EnumName> EnumNames(eCatPart) {
    static constexpr engine::EnumName names[] = {{"eyes", 0}, {"mouth", 1}};
    return names;
}

// The pet roster of the loaded room: who is owned and who is missing (read from the store on every
// query), the pets' data assets (loaded once per pet and kept), and the older list of cats that the
// in-room cat box still sells.
class CatManager {
public:
    static constexpr int MaxCats = 15;
    static constexpr std::array<int, 4> totalDogsPerRoom{15, 15, 15, 15};
    // Gems for one more pet, by room.
    static constexpr std::array<int, 4> costofDogPerRoom{8, 8, 8, 8};

    // A cat of the older list became owned.
    static inline engine::Event<int> CatUnlocked;

    // The loaded room's owned pets, ascending.
    static std::vector<int> UnlockedCats();
    // The loaded room's missing pets, ascending.
    static std::vector<int> LockedDogs();
    // The owned pets, then the missing ones, each ascending.
    static std::vector<int> OrderedCats();
    // Where `value` stands in OrderedCats, -1 when it is not there.
    static int CatItt(int value);
    // Owned pets of any room.
    static int GetTotalUnlockedCatsForRoom(int value);
    // One of the loaded room's owned pets, drawn evenly.
    static int GetUnlockedCatID();

    // "DogsData/Room_<room>/CatData_<id>", loaded once and kept; none (and nothing kept, so a
    // later call looks again) when there is no such asset.
    static std::shared_ptr<CatData> GetCat(int UniqueID, int roomID);
    // Of a pet of the loaded room.
    static std::shared_ptr<engine::Sprite> GetSprite(int UniqueID);
    static std::shared_ptr<engine::ObjectTemplate> GetUnicornFace(int UniqueID);
    // The mouth or eye tint of a pet of the loaded room; black for any other part or a pet without data.
    static engine::Color GetColor(int UniqueID, eCatPart part);
    // What the album shows for a missing pet, kept once loaded.
    static std::shared_ptr<engine::Sprite> UnknownCat();

    // The older list of cats, "Cat_<id>"; cat 0 is always owned.
    static bool IsCatUnlocked(int UniqueID);
    static void UnlockCat(int UniqueID);
    // A missing cat of the older list, drawn evenly; -1, with a warning, when every cat is owned.
    static int GetLockedCatID();
    // After every cat was handed out at once: puts the loaded room's owned pets whose cat is still
    // missing back on the older list, and tells the cat listeners.
    static void CloudSaveCheck();
    static const std::vector<int>& LockedCats();

    // Places for walking pets, by room.
    static std::span<const int> catsPerRoom();
};
