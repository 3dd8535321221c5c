#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

inline std::span<const EnumName> EnumNames(BodyType) {
    static constexpr EnumName names[] = {{"static", 0}, {"kinematic", 1}, {"dynamic", 2}};
    return names;
}

// A body that moves its object and the colliders below it. Its mass is always 1 (the booths'
// forces are tuned for it), it never sleeps, and every change made to it between two fixed steps
// reaches the physics world at the start of the next one: forces added up to then act in it.
class PhysicsBody : public Component {
public:
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldBinder& fields) override;

    // A switch to kinematic stops it: velocity and spin go to zero.
    void SetType(BodyType newType);
    Vec2 velocity() const { return linearVelocity; }
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float spin() const { return angularVelocity; }
    void SetSpin(float degreesPerSecond);
    void SetGravityScale(float scale);
    // World units per second squared for the unit mass, acting through the next step.
    void AddForce(Vec2 force) { pendingForce += force; }
    void AddTorque(float torque) { pendingTorque += torque; }

private:
    friend class PhysicsWorld;
    Vec2 linearVelocity{0, 0};
    float angularVelocity = 0;
    Vec2 pendingForce{0, 0};
    float pendingTorque = 0;
    bool changed = true;  // type, velocity or gravity scale waiting for the next step
    std::uint32_t physicsId = 0;
};

}  // namespace engine
