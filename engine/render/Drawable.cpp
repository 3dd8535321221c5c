#include "engine/render/Drawable.h"

#include "engine/assets/FieldBinder.h"

namespace engine {

void Drawable::Fields(FieldBinder& fields) {
    fields("sortingLayerName", sortingLayerName);
    fields("sortingOrder", sortingOrder);
}

}  // namespace engine
