/*
 * Binds a sorting group's layer name and order to fields of the same names.
 */
#include "engine/render/SortingGroup.h"

#include "engine/assets/FieldBinder.h"

namespace engine {

void SortingGroup::Fields(FieldBinder& fields) {
    fields("sortingLayerName", sortingLayerName);
    fields("sortingOrder", sortingOrder);
}

}  // namespace engine
