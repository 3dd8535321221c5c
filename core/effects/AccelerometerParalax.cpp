/*
 * Moves an object around its starting place by the device tilt, easing towards the target each
 * frame.
 */
#include "core/effects/AccelerometerParalax.h"

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

void AccelerometerParalax::Fields(engine::FieldBinder& f) {
    f("displacementVector", displacementVector);
    f("displacementForce", displacementForce);
    f("speed", speed);
}

void AccelerometerParalax::Start() {
    // Unit length leaves the distance to `displacementForce` alone: {1, 1} becomes about {0.71,
    // 0.71}, so a full tilt with force 1 shifts each axis by 0.71.
    displacementVector = displacementVector.Normalized();
    startPosition = object().transform().localPosition();
}

void AccelerometerParalax::Update() {
    const engine::Vec3 tilt = engine::Input::acceleration();
    const engine::Vec2 offset{engine::Clamp(tilt.x, -1.0f, 1.0f) * displacementVector.x * displacementForce,
                              engine::Clamp(tilt.y + tilt.z, -1.0f, 1.0f) * displacementVector.y * displacementForce};
    engine::Transform& transform = object().transform();
    // Covers only a share of the remaining way: at speed 2 a frame of 0.02 s closes 4% of the gap.
    transform.SetLocalPosition(
        engine::Vec2::Lerp(transform.localPosition(), startPosition + offset, engine::Time::deltaTime() * speed));
}
