/*
 * Builds 2D affine matrices from position, rotation and scale, and works out world values by
 * walking up the parents on each call. Nothing is cached, so a change to a parent shows in its
 * children at once. Positions go through the matrices, while rotation and scale are plain sums and
 * products along the chain. The world setters convert into the parent's space and write only the
 * local fields.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine {

// The right operand acts first: (m * r).Apply(p) gives m.Apply(r.Apply(p)), so a parent's matrix
// stands on the left.
Affine2 Affine2::operator*(const Affine2& r) const {
    Affine2 m;
    m.a = a * r.a + c * r.b;
    m.b = b * r.a + d * r.b;
    m.c = a * r.c + c * r.d;
    m.d = b * r.c + d * r.d;
    m.tx = a * r.tx + c * r.ty + tx;
    m.ty = b * r.tx + d * r.ty + ty;
    return m;
}

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return Affine2{0, 0, 0, 0, 0, 0};  // a zero scale maps everything to one point
    const float inv = 1.0f / det;
    Affine2 m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // The offset goes through the inverted linear part: with scale 2 and tx 6, m.a is 0.5 and m.tx
    // is -3, so 10 maps back to 2.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

Affine2 Affine2::Compose(Vec2 position, float rotationDegrees, Vec2 scale) {
    const float radians = rotationDegrees * kDegToRad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return Affine2{cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2 Transform::LocalMatrix() const {
    const Affine2 flat = Affine2::Compose(localPos, localRot, localScl);
    if (localRotX == 0) return flat;
    // On the right, so the squash acts on the object's own y before its rotation; 60 degrees
    // halves it.
    return flat * Affine2::Compose({0, 0}, 0, {1, std::cos(localRotX * kDegToRad)});
}

Affine2 Transform::ParentMatrix() const {
    const SceneObject* parent = owner.parent();
    return parent ? parent->transform().WorldMatrix() : Affine2{};
}

Affine2 Transform::WorldMatrix() const { return ParentMatrix() * LocalMatrix(); }

Vec2 Transform::position() const { return ParentMatrix().Apply(localPos); }

float Transform::rotation() const {
    float total = localRot;
    for (const SceneObject* p = owner.parent(); p; p = p->parent()) total += p->transform().localRot;
    return total;
}

Vec2 Transform::lossyScale() const {
    Vec2 total = localScl;
    for (const SceneObject* p = owner.parent(); p; p = p->parent()) {
        total = {total.x * p->transform().localScl.x, total.y * p->transform().localScl.y};
    }
    return total;
}

// Under a parent with a zero scale the inverse is all zeros, and the local position becomes (0,
// 0).
void Transform::SetPosition(Vec2 world) { localPos = ParentMatrix().Inverse().Apply(world); }

void Transform::SetRotation(float worldDegrees) {
    const SceneObject* parent = owner.parent();
    localRot = worldDegrees - (parent ? parent->transform().rotation() : 0.0f);
}

}  // namespace engine
