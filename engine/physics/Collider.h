#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace engine {

class PhysicsBody;

// One convex piece of a collider in its object's own units: a circle, or a convex polygon of 3 to 8
// points in counter-clockwise order.
struct ColliderPiece {
    bool circle = false;
    Vec2 centre{0, 0};
    float radius = 0;
    std::vector<Vec2> points;
};

// A 2D shape on an object. It belongs to the first body at or above its object; without one it
// stands still on a static body of its own. It follows its object's position, angle and scale.
// Switching it off (or deactivating its object) takes it out of the next step and ends its
// contacts without an exit; friction and bounciness set at run time hold for new contacts.
class Collider : public Component {
public:
    std::string layer = "Default";
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    Vec2 offset{0, 0};

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldBinder& fields) override;

    void SetTrigger(bool trigger);
    void SetFriction(float value);
    void SetBounciness(float value);
    void SetOffset(Vec2 value);
    void SetLayer(std::string name);

    // The body it moves with; none when it stands on its own static body.
    PhysicsBody* body() const;
    // The object whose body carries it: the body's object, or its own.
    SceneObject& bodyObject() const;
    // Its centre in world units.
    Vec2 worldCentre() const;

    // The convex pieces of its shape, or an empty list and the reason the data is unusable.
    virtual std::vector<ColliderPiece> Pieces(std::string& problem) const = 0;

protected:
    // Size or shape changed: its pieces are rebuilt before the next step.
    void Reshape();

private:
    friend class PhysicsWorld;
    std::uint32_t physicsId = 0;
};

}  // namespace engine
