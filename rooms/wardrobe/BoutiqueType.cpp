/*
 * Binds the wearable list and looks one up by its position there, not by its id field.
 */
#include "rooms/wardrobe/BoutiqueType.h"

#include "engine/util/Math.h"

void BoutiqueType::Fields(engine::FieldBinder& f) { f("Clothes", Clothes); }

std::shared_ptr<BoutiqueSObject> BoutiqueType::GetWereable(int id) const {
    const auto index = engine::SafeIndex(Clothes.size(), id);
    return index ? Clothes[*index] : nullptr;
}
