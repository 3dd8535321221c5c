#include "core/effects/RotateAllTheTime.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

void RotateAllTheTime::Fields(engine::FieldBinder& f) { f("speed", speed); }

void RotateAllTheTime::Update() {
    engine::Transform& transform = object().transform();
    transform.SetLocalRotation(transform.localRotation() + speed * engine::Time::deltaTime());
}
