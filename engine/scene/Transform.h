#pragma once

#include "engine/util/Math.h"

namespace engine {

class SceneObject;

// A 2D affine map: world = linear * local + offset.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
    float tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& r) const;
    Affine2 Inverse() const;
    static Affine2 Compose(Vec2 position, float rotationDegrees, Vec2 scale);
};

// Position, rotation (degrees about the view axis) and scale of an object relative to its parent.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}

    Vec2 localPosition() const { return localPos; }
    float localRotation() const { return localRot; }
    Vec2 localScale() const { return localScl; }
    void SetLocalPosition(Vec2 p) { localPos = p; }
    void SetLocalRotation(float degrees) { localRot = degrees; }
    void SetLocalScale(Vec2 s) { localScl = s; }
    // Degrees about the horizontal axis, for interface cards that flip: seen head-on the object
    // shrinks to cos of it in its own y (90 turns it edge-on). 2D physics leaves it out.
    float localRotationX() const { return localRotX; }
    void SetLocalRotationX(float degrees) { localRotX = degrees; }

    Vec2 position() const;
    float rotation() const;
    Vec2 lossyScale() const;
    void SetPosition(Vec2 world);
    void SetRotation(float worldDegrees);
    void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

private:
    friend class SceneObject;
    Affine2 ParentMatrix() const;

    SceneObject& owner;
    Vec2 localPos{0, 0};
    float localRot = 0;
    Vec2 localScl{1, 1};
    float localRotX = 0;
};

}  // namespace engine
