/*
 * Connects a collider to the current physics world, when there is one. Enabling adds it and
 * disabling removes it. The setters store their value first and tell the world only while
 * physicsId is not zero. Changes to trigger, offset and layer go through Reshape, as size changes
 * do, while friction and bounciness use the lighter Retune.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/FieldBinder.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->Remove(*this);
}

void Collider::Fields(FieldBinder& fields) {
    fields("layer", layer);
    fields("isTrigger", isTrigger);
    fields("friction", friction);
    fields("bounciness", bounciness);
    fields("offset", offset);
}

void Collider::Reshape() {
    if (PhysicsWorld* physics = PhysicsWorld::Current(); physics && physicsId) physics->Reshape(*this);
}

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    Reshape();
}

void Collider::SetFriction(float value) {
    friction = value;
    if (PhysicsWorld* physics = PhysicsWorld::Current(); physics && physicsId) physics->Retune(*this);
}

void Collider::SetBounciness(float value) {
    bounciness = value;
    if (PhysicsWorld* physics = PhysicsWorld::Current(); physics && physicsId) physics->Retune(*this);
}

void Collider::SetOffset(Vec2 value) {
    offset = value;
    Reshape();
}

void Collider::SetLayer(std::string name) {
    layer = std::move(name);
    Reshape();
}

// Walks up from its own object and passes over bodies that are switched off, so a higher body can
// take over. Nothing is cached: the answer may differ after a body is enabled or an object moves
// to another parent.
PhysicsBody* Collider::body() const {
    for (SceneObject* o = objectPtr(); o; o = o->parent()) {
        if (auto* b = o->GetComponent<PhysicsBody>(); b && b->isActiveAndEnabled()) return b;
    }
    return nullptr;
}

SceneObject& Collider::bodyObject() const {
    PhysicsBody* b = body();
    return b ? b->object() : object();
}

Vec2 Collider::worldCentre() const { return object().transform().TransformPoint(offset); }

}  // namespace engine
