#include "core/widgets/ScreenScaler.h"

#include "core/widgets/TallScreen.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void ScreenScaler::Fields(engine::FieldBinder& f) {
    f("FixedScreenSizes", FixedScreenSizes);
    f("Scales", Scales);
}

bool ScreenScaler::isIphoneXType() const { return ScreenAtLeastTimesTallerThanWide(2); }

void ScreenScaler::Start() {
    // Each listed size gets its own scale, but the sizes are never compared with the screen: in
    // effect a tall screen takes the first scale.
    for (std::size_t i = 0; i < FixedScreenSizes.size(); ++i) {
        if (ScreenAtLeastTimesTallerThanWide(2) && i < Scales.size()) {
            object().transform().SetLocalScale({Scales[i], Scales[i]});
            return;
        }
    }
}
