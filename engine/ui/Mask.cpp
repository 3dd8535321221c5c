/*
 * Binds the mask's one setting by name for the field binder.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/FieldBinder.h"

namespace engine {

void Mask::Fields(FieldBinder& fields) { fields("showMaskGraphic", showMaskGraphic); }

}  // namespace engine
