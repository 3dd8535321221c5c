/*
 * Binds the sorting fields by name and translates between the stored layer name and its id on
 * demand, so no id is kept.
 */
#include "engine/render/Drawable.h"

#include "engine/assets/FieldBinder.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void Drawable::Fields(FieldBinder& fields) {
    fields("sortingLayerName", sortingLayerName);
    fields("sortingOrder", sortingOrder);
}

int Drawable::sortingLayerID() const { return SortingLayers::IdOf(sortingLayerName); }

void Drawable::SetSortingLayerID(int id) { sortingLayerName = SortingLayers::NameOf(id); }

}  // namespace engine
