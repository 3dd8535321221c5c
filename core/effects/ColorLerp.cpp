/*
 * Runs a time value back and forth between 0 and 1 and colours an image by the curve's value at
 * that time.
 */
#include "core/effects/ColorLerp.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void ColorLerp::Fields(engine::FieldBinder& f) {
    f("FirstColor", FirstColor);
    f("SecondColor", SecondColor);
    f("ImageToLerp", ImageToLerp);
    f("curve", curve);
    f("speed", speed);
    f("direction", direction);
    f("CurrentTime", CurrentTime);
}

void ColorLerp::Start() {
    if (ImageToLerp && !curve.keys().empty()) return;
    engine::Log::Warning("ColorLerp on " + object().name() + ": " + (ImageToLerp ? "no curve" : "no ImageToLerp") +
                         "; it stays still");
    SetEnabled(false);
}

void ColorLerp::FixedUpdate() {
    if (!ImageToLerp || curve.keys().empty()) return;
    // The colour is set before the time moves, so the starting `CurrentTime` is shown first.
    ImageToLerp->color = engine::Color::Lerp(FirstColor, SecondColor, curve.Evaluate(CurrentTime));
    if (direction == 1) {
        CurrentTime += speed;
    } else if (direction == -1) {
        CurrentTime -= speed;
    }
    // Exactly 0 or 1 does not turn the sweep, only passing it does: at speed 0.25 the time goes
    // 0.75, 1, 1.25 cut to 1, then 0.75, so the end colour holds for two steps. A direction other
    // than 1 or -1 leaves the time still.
    if (CurrentTime < 0) {
        direction = 1;
        CurrentTime = 0;
    } else if (CurrentTime > 1) {
        direction = -1;
        CurrentTime = 1;
    }
}
