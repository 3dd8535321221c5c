#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

namespace engine {
class RawImage;
}  // namespace engine

// Slides a raw image's picture inside its rectangle: across by `speed.x` a second, and up by
// `speed.y` every frame, whatever the frame's length.
class RawImageScroller : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void LateUpdate() override;

    // The image; when unset, the one on this object.
    engine::Ref<engine::RawImage> source;
    engine::Vec3 speed{0, 0, 0};

private:
    bool warned = false;
};
