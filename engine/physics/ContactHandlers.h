#pragma once

namespace engine {

class Collider;
class SceneObject;

// One side of a contact, as the components on that side hear it: their own collider, the other
// collider, its object and the object of the body that carries it. Valid during the call only.
struct Contact {
    Collider& collider;
    Collider& other;
    SceneObject& otherObject;
    SceneObject& otherBodyObject;
};

// Components on a collider's object or on its body's object hear its contacts after the fixed
// step in which they began or ended. Per pair, enter and exit alternate.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(const Contact& /*contact*/) {}
    virtual void OnTriggerExit(const Contact& /*contact*/) {}
};

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Contact& /*contact*/) {}
    virtual void OnCollisionExit(const Contact& /*contact*/) {}
};

}  // namespace engine
