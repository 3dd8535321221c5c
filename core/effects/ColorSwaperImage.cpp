/*
 * Binds the data name "_image" to the `graphic` inherited from the template.
 */
#include "core/effects/ColorSwaperImage.h"

#include "engine/assets/FieldBinder.h"

void ColorSwaperImage::Fields(engine::FieldBinder& f) { f("_image", graphic); }
