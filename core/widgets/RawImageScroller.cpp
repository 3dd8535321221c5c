/*
 * Scrolls a raw image by shifting its uvRect in LateUpdate, leaving the object itself in place.
 */
#include "core/widgets/RawImageScroller.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/util/Log.h"

void RawImageScroller::Fields(engine::FieldBinder& f) {
    f("source", source);
    f("speed", speed);
}

void RawImageScroller::LateUpdate() {
    // Tried every frame while unset, so an image added later is picked up; the warning comes just
    // once.
    if (!source) source = engine::RefTo(object().GetComponent<engine::RawImage>());
    if (!source) {
        if (!warned) engine::Log::Warning("RawImageScroller on \"" + object().name() + "\" has no raw image to scroll");
        warned = true;
        return;
    }
    // With speed.x at 0.5, a frame of 0.02 seconds adds 0.01.
    source->uvRect.x += speed.x * engine::Time::deltaTime();
    source->uvRect.y += speed.y;
}
