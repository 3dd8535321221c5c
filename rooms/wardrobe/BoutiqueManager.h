#pragma once

#include <memory>

#include "core/save/OrvoSaveNames.h"
#include "rooms/wardrobe/BoutiqueSObject.h"
#include "rooms/wardrobe/BoutiqueType.h"
#include "rooms/wardrobe/eBoutiqueTypes.h"

// The wardrobe's catalogues and what the player has of them. Owning a wearable is once for every
// pet ("Wereable_" + kind + "ID_" + index = 1); wearing it is per pet and room, under the kind's
// key and pet id + room x 1000 (-1 or no key: nothing worn). Catalogues load on first use.
class BoutiqueManager {
public:
    // The catalogues; one that cannot be loaded reads as empty, with an error line, and is
    // tried again on the next use.
    static BoutiqueType& Horn() { return Catalogue(eBoutiqueTypes::Horn); }
    static BoutiqueType& Eyes() { return Catalogue(eBoutiqueTypes::Eyes); }
    static BoutiqueType& Wings() { return Catalogue(eBoutiqueTypes::Wings); }
    static BoutiqueType& Shirt() { return Catalogue(eBoutiqueTypes::Shirt); }
    // An empty catalogue for a value that names no kind.
    static BoutiqueType& Catalogue(eBoutiqueTypes type);

    static std::shared_ptr<BoutiqueSObject> GetWereable(eBoutiqueTypes type, int id);
    // Its place in its kind's catalogue; -1 when it is not there.
    static int GetSObjectID(const BoutiqueSObject* sObj);

    static bool IsWereableUnlocked(eBoutiqueTypes type, int id);
    static bool IsWereableUnlocked(const BoutiqueSObject& sObj);
    static void UnlockWereable(eBoutiqueTypes type, int id);

    // The worn index; -1 when nothing is stored or the kind is unknown.
    static int GetCatWear(eBoutiqueTypes type, int CatID);
    static int GetCatWearID(OrvoSaveNames::FixedIntKeys FixedKey, int CatId);
    static void SetCatWear(eBoutiqueTypes type, int CatId, int WearId);
    static void SaveCatWear(OrvoSaveNames::FixedIntKeys FixedKey, int CatId, int WearId);

    // Pet id + room x 1000: the id outfits are kept under.
    static int WearerID(int pet, int room) { return pet + room * 1000; }
};
