/*
 * Ties two fields to the names that scene data knows them by.
 */
#include "core/widgets/ChangeWidthIfIphoneX.h"

#include "engine/assets/FieldBinder.h"

void ChangeWidthIfIphoneX::Fields(engine::FieldBinder& f) {
    f("FixedScreenSizes", FixedScreenSizes);
    f("newWidth", newWidth);
}
