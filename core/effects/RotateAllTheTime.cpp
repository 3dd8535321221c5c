#include "core/effects/RotateAllTheTime.h"

#include <cmath>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

void RotateAllTheTime::Fields(engine::FieldBinder& f) { f("speed", speed); }

void RotateAllTheTime::Update() {
    engine::Transform& transform = object().transform();
    // Kept within one turn, so hours of turning lose no precision.
    transform.SetLocalRotation(std::fmod(transform.localRotation() + speed * engine::Time::deltaTime(), 360.0f));
}
