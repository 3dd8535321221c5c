/*
 * The setters only store a value and raise `changed`; PhysicsWorld hands the values to Box2D when
 * it syncs, so a new velocity acts from the next step. Enabling and disabling add the body to the
 * current world and take it out.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsBody::OnEnable() {
    // Being re-enabled makes a fresh Box2D body, which has no velocity until it is sent again.
    changed = true;
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->Add(*this);
}

void PhysicsBody::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->Remove(*this);
}

void PhysicsBody::Fields(FieldBinder& fields) {
    fields("type", type);
    fields("gravityScale", gravityScale);
    fields("velocity", linearVelocity);
}

void PhysicsBody::SetType(BodyType newType) {
    type = newType;
    if (type == BodyType::Kinematic) {
        linearVelocity = {0, 0};
        angularVelocity = 0;
    }
    changed = true;
}

void PhysicsBody::SetVelocity(Vec2 velocity) {
    linearVelocity = velocity;
    changed = true;
}

void PhysicsBody::SetSpin(float degreesPerSecond) {
    angularVelocity = degreesPerSecond;
    changed = true;
}

void PhysicsBody::SetGravityScale(float scale) {
    gravityScale = scale;
    changed = true;
}

}  // namespace engine
