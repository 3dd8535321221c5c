/*
 * Binds the sizes, offsets and direction flag by name.
 */
#include "core/widgets/MoveBtnsIphoneX.h"

#include "engine/assets/FieldBinder.h"

void MoveBtnsIphoneX::Fields(engine::FieldBinder& f) {
    f("FixedScreenSizes", FixedScreenSizes);
    f("offsetVale", offsetVale);
    f("vertical", vertical);
}
