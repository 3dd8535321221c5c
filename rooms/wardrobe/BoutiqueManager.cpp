/*
 * Loads the wardrobe catalogues on demand and turns a wearable's kind into its save key. Ownership
 * and outfits are read from and written to OrvoSave directly, with no copy held here; the loaded
 * catalogues are the shared state. The kind's integer value indexes both tables below, so it is
 * tested with IsBoutiqueType before either is used.
 */
#include "rooms/wardrobe/BoutiqueManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/save/OrvoSave.h"
#include "engine/assets/Resources.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

using FixedIntKeys = OrvoSaveNames::FixedIntKeys;

// Both tables follow the order of eBoutiqueTypes: index 2 pairs the Wings path with CatNeck_.
// Reordering one alone would store outfits under another kind's key.
constexpr std::array<const char*, 4> kCataloguePaths{
    "Boutique/Scriptable/Types/Horns", "Boutique/Scriptable/Types/Eyes", "Boutique/Scriptable/Types/Wings",
    "Boutique/Scriptable/Types/Shirts"};
constexpr std::array<FixedIntKeys, 4> kWornKeys{FixedIntKeys::CatHat_, FixedIntKeys::CatMask_, FixedIntKeys::CatNeck_,
                                                FixedIntKeys::CatShoes_};

std::array<std::shared_ptr<BoutiqueType>, 4>& Loaded() {
    static std::array<std::shared_ptr<BoutiqueType>, 4> catalogues;
    // Initialised on the first call only, which registers the reset hook once. The hook empties
    // the array, so catalogues are loaded anew after a reset.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { catalogues = {}; });
        return true;
    }();
    (void)resetRegistered;
    return catalogues;
}

}  // namespace

BoutiqueType& BoutiqueManager::Catalogue(eBoutiqueTypes type) {
    const int kind = static_cast<int>(type);
    if (!IsBoutiqueType(kind)) {
        static BoutiqueType none;
        // Callers get a mutable reference to this shared object, so whatever one of them added is
        // dropped before it is handed out again.
        none.Clothes.clear();
        return none;
    }
    auto& catalogue = Loaded()[kind];
    if (!catalogue) catalogue = engine::Resources::Load<BoutiqueType>(kCataloguePaths[kind]);
    if (!catalogue) {
        static BoutiqueType missing;
        return missing;  // Resources has said what is missing
    }
    return *catalogue;
}

std::shared_ptr<BoutiqueSObject> BoutiqueManager::GetWereable(eBoutiqueTypes type, int id) {
    if (!IsBoutiqueType(static_cast<int>(type))) return nullptr;
    return Catalogue(type).GetWereable(id);
}

int BoutiqueManager::GetSObjectID(const BoutiqueSObject* sObj) {
    if (!sObj || !IsBoutiqueType(static_cast<int>(sObj->type))) return -1;
    const auto& clothes = Catalogue(sObj->type).Clothes;
    const auto found =
        std::find_if(clothes.begin(), clothes.end(), [&](const auto& entry) { return entry.get() == sObj; });
    return found == clothes.end() ? -1 : static_cast<int>(found - clothes.begin());
}

bool BoutiqueManager::IsWereableUnlocked(eBoutiqueTypes type, int id) {
    return OrvoSave::GetPairedIntValue(OrvoSaveNames::MixedKeys::Wereables, static_cast<int>(type), id) == 1;
}

bool BoutiqueManager::IsWereableUnlocked(const BoutiqueSObject& sObj) {
    return IsWereableUnlocked(sObj.type, GetSObjectID(&sObj));
}

void BoutiqueManager::UnlockWereable(eBoutiqueTypes type, int id) {
    OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::Wereables, static_cast<int>(type), id, 1);
}

// CatID is the combined wearer id, so pet 4 in room 2 is asked for as 2004.
int BoutiqueManager::GetCatWear(eBoutiqueTypes type, int CatID) {
    const int kind = static_cast<int>(type);
    return IsBoutiqueType(kind) ? GetCatWearID(kWornKeys[kind], CatID) : -1;
}

int BoutiqueManager::GetCatWearID(FixedIntKeys FixedKey, int CatId) {
    // The key is tested first because 0 is a real index, the first wearable, and must not be
    // confused with nothing stored.
    return OrvoSave::HasFixedInt(FixedKey, CatId) ? OrvoSave::GetFixedInt(FixedKey, CatId) : -1;
}

void BoutiqueManager::SetCatWear(eBoutiqueTypes type, int CatId, int WearId) {
    const int kind = static_cast<int>(type);
    if (IsBoutiqueType(kind)) SaveCatWear(kWornKeys[kind], CatId, WearId);
}

void BoutiqueManager::SaveCatWear(FixedIntKeys FixedKey, int CatId, int WearId) {
    OrvoSave::SetFixedInt(FixedKey, CatId, WearId);
}
