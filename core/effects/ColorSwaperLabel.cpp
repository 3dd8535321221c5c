/*
 * Binds the data name "_label" to the `graphic` inherited from the template.
 */
#include "core/effects/ColorSwaperLabel.h"

#include "engine/assets/FieldBinder.h"

void ColorSwaperLabel::Fields(engine::FieldBinder& f) { f("_label", graphic); }
