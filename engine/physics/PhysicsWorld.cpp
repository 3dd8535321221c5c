/*
 * Runs two Box2D worlds, one for the room and one for the interface, and keeps them matched to the
 * scene's components. Changes to colliders are only flagged in their entries; Step carries them
 * and the bodies' values into Box2D, steps both worlds, copies poses and velocities back and tells
 * the handlers about contacts. Queries between steps first rebuild the flagged colliders.
 * Components and entries are tied by a number, 0 meaning none, which fixtures carry too. Lengths
 * are divided by the space's units per metre on the way in and multiplied on the way out.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRaycaster.h"
#include "engine/physics/ContactHandlers.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/GameClock.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {

namespace {

// Each step advances by this same amount, so 50 steps make one second.
constexpr float kStepSeconds = 0.02f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D's tolerances suit objects of roughly 0.1 to 10 metres, so canvas sizes are shrunk: an
// element 250 units wide becomes 2.5 metres.
constexpr float kCanvasUnitsPerMetre = 100;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The tolerance grows with the values: 1000 and 1000.01 are near, since 0.01 is below 1e-5 * 2001,
// about 0.02, while 0 and 0.01 are not.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-5f * (1 + std::abs(a) + std::abs(b)); }

bool SamePlacement(const Affine2& x, const Affine2& y) {
    return Near(x.a, y.a) && Near(x.b, y.b) && Near(x.c, y.c) && Near(x.d, y.d) && Near(x.tx, y.tx) &&
           Near(x.ty, y.ty);
}

b2BodyType BoxType(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

// Where a collider's own units sit on its body, in its space's units, seen from the body's
// unscaled pose: the body object's scale, then the local maps down to the collider. Built from
// local maps alone, it does not wobble as the body moves; a tilt about the x axis is no 2D shape's
// business and stays out.
Affine2 PlacementOn(const SceneObject& colliderObject, const SceneObject& bodyObject, float spaceScale) {
    Affine2 path;
    // A collider on the body's own object skips the loop and gets only the scale. For a child at
    // (1, 0) under a body scaled by 2, the child's point (0.5, 0) becomes (1.5, 0) and then (3,
    // 0).
    for (const SceneObject* o = &colliderObject; o && o != &bodyObject; o = o->parent()) {
        const Transform& t = o->transform();
        path = Affine2::Compose(t.localPosition(), t.localRotation(), t.localScale()) * path;
    }
    return Affine2::Compose({0, 0}, 0, bodyObject.transform().lossyScale() * spaceScale) * path;
}

bool GoingAway(const SceneObject& object) {
    // Destroying a parent takes its children along, so a mark on any ancestor counts.
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (o->destroyPending()) return true;
    }
    return false;
}

// Box2D asserts on polygons it cannot hull: points too close or without area.
bool Hullable(const std::vector<b2Vec2>& points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    // b2PolygonShape::Set merges points closer than this, which could leave it fewer than three.
    const float weld = 0.5f * b2_linearSlop;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (b2DistanceSquared(points[i], points[j]) < weld * weld) return false;
        }
    }
    float area = 0;
    // The cross products add up to twice the signed area: a unit square gives 2, halved below to
    // 1. The sign only tells the winding, hence the abs.
    for (std::size_t i = 0; i < points.size(); ++i) area += b2Cross(points[i], points[(i + 1) % points.size()]);
    return std::abs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) {
    interfaceSpace.unitsPerMetre = kCanvasUnitsPerMetre;
    // Both worlds report to one tracker. Collider numbers come from a single counter, so pairs
    // from the two spaces cannot be confused.
    for (Space* space : {&roomSpace, &interfaceSpace}) {
        space->box = std::make_unique<b2World>(b2Vec2(worldGravity.x, worldGravity.y));
        space->box->SetContactListener(&tracker);
        space->box->SetAllowSleeping(false);
    }
    // Worlds nest: the newest one is current, and its destructor hands the place back to the one
    // before.
    previous = current;
    current = this;
    physicsStage = world.stages.physics.Connect([this] { Step(); });
    raycaster = std::make_shared<ColliderRaycaster>(*this);
    Services::Install<WorldRaycaster>(raycaster);
}

PhysicsWorld::~PhysicsWorld() {
    // Another world may have installed its own raycaster since; that one must stay.
    if (Services::Get<WorldRaycaster>() == raycaster.get()) Services::Remove<WorldRaycaster>();
    for (auto& [id, entry] : colliders) {
        // A component that outlives this world must not keep its number, or Add on the next world
        // would take it for registered and return at once.
        if (Collider* c = entry.component.Get()) c->physicsId = 0;
    }
    for (auto& [id, entry] : bodies) {
        if (PhysicsBody* b = entry.component.Get()) b->physicsId = 0;
    }
    if (current == this) current = previous;
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!Finite(gravity)) return;
    worldGravity = gravity;
    // Both spaces fall at the same rate in metres. With 1 unit per metre in the room, a gravity of
    // -9.81 is -981 canvas units per second squared in the interface.
    const b2Vec2 metres(gravity.x / roomSpace.unitsPerMetre, gravity.y / roomSpace.unitsPerMetre);
    roomSpace.box->SetGravity(metres);
    interfaceSpace.box->SetGravity(metres);
}

void PhysicsWorld::SetUnitsPerMetre(float units) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(units > 0) || !std::isfinite(units)) return;
    // Existing bodies and shapes were converted with the old factor and would keep their old size
    // in metres.
    if (!bodies.empty() || !colliders.empty()) {
        Log::Warning("Physics units per metre can change only before the first body");
        return;
    }
    roomSpace.unitsPerMetre = units;
    // Box2D holds gravity in metres, so it has to be converted again with the new factor.
    SetGravity(worldGravity);
}

b2Body* PhysicsWorld::CreateBody(int type, Vec2 position, float rotation, const SpaceFrame& frame) {
    Space& space = SpaceFor(frame.space);
    const Vec2 p = frame.toSpace.Apply(position);
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(type);
    // A body at (250, 100) in canvas units is placed at (2.5, 1) metres. The angle needs no
    // mapping, because canvases are never turned.
    def.position.Set(p.x / space.unitsPerMetre, p.y / space.unitsPerMetre);
    def.angle = rotation * kDegToRad;
    def.allowSleep = false;
    return space.box->CreateBody(&def);
}

void PhysicsWorld::Add(PhysicsBody& body) {
    // A body that already has a number is registered, so a second Add changes nothing.
    if (body.physicsId) return;
    body.physicsId = nextId++;
    const Transform& t = body.object().transform();
    const SpaceFrame frame = FrameOf(body.object());
    BodyEntry entry{.component = body.self<PhysicsBody>(), .position = t.position(), .rotation = t.rotation(),
                    .space = frame.space};
    entry.body = CreateBody(BoxType(body.type), entry.position, entry.rotation, frame);
    bodies.emplace(body.physicsId, std::move(entry));
    // Colliders at or below it move onto it.
    for (auto& [id, c] : colliders) {
        if (Collider* collider = c.component.Get(); collider && (collider->objectPtr() == body.objectPtr() ||
                                                                 collider->object().IsChildOf(body.objectPtr()))) {
            // Only flagged here: the fixtures stay where they are until the next sync finds the
            // collider's new carrier.
            c.reshape = true;
        }
    }
    shapesChanged = true;
}

void PhysicsWorld::Remove(PhysicsBody& body) {
    auto it = bodies.find(body.physicsId);
    body.physicsId = 0;
    if (it == bodies.end()) return;
    DestroyBody(it->first, it->second);
    bodies.erase(it);
}

void PhysicsWorld::DestroyBody(std::uint32_t id, BodyEntry& entry) {
    // Box2D frees the fixtures together with their body, so every entry that rides on it has to
    // let go of its pointers first. The reshape flag makes the next sync build these colliders
    // again, on another body or on a static one of their own.
    for (auto& [colliderId, c] : colliders) {
        if (c.bodyId != id) continue;
        tracker.Forget(colliderId);
        c.fixtures.clear();  // they go with the body
        c.body = nullptr;
        c.bodyId = 0;
        c.reshape = true;
    }
    shapesChanged = true;
    SpaceFor(entry.space).box->DestroyBody(entry.body);
    entry.body = nullptr;
}

void PhysicsWorld::MoveBody(std::uint32_t id, BodyEntry& entry, const SpaceFrame& frame) {
    // A Box2D body cannot pass from one b2World to another, so it is destroyed and made anew. The
    // entry keeps its number, and its colliders, now flagged, attach to the new body when they are
    // synced.
    DestroyBody(id, entry);
    PhysicsBody& component = *entry.component.Get();
    const Transform& t = component.object().transform();
    entry.space = frame.space;
    entry.position = t.position();
    entry.rotation = t.rotation();
    entry.body = CreateBody(BoxType(component.type), entry.position, entry.rotation, frame);
    entry.massChanged = true;
    component.changed = true;  // its velocity goes along
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.physicsId) return;
    collider.physicsId = nextId++;
    // No fixture is made yet: that waits for the next sync, when the collider's layer, shape and
    // carrier are read together.
    colliders.emplace(collider.physicsId, ColliderEntry{.component = collider.self<Collider>()});
    shapesChanged = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    auto it = colliders.find(collider.physicsId);
    collider.physicsId = 0;
    if (it == colliders.end()) return;
    tracker.Forget(it->first);
    DropFixtures(it->second);
    colliders.erase(it);
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (auto it = colliders.find(collider.physicsId); it != colliders.end()) {
        // Flagging instead of building here lets several changes between two syncs cost one
        // rebuild.
        it->second.reshape = true;
        shapesChanged = true;
    }
}

void PhysicsWorld::Retune(Collider& collider) {
    auto it = colliders.find(collider.physicsId);
    if (it == colliders.end()) return;
    for (b2Fixture* fixture : it->second.fixtures) {
        // These two can be set on a live fixture, so no rebuild is needed. Box2D keeps the old
        // friction and restitution in contacts that already exist.
        fixture->SetFriction(collider.friction);
        fixture->SetRestitution(collider.bounciness);
    }
}

void PhysicsWorld::DropFixtures(ColliderEntry& entry) {
    // Needs the entry's old body, bodyId and space, so it must run before those are overwritten.
    // The carrier loses part of its shape here, and its mass data must be worked out again.
    if (entry.body) {
        for (b2Fixture* fixture : entry.fixtures) entry.body->DestroyFixture(fixture);
        if (entry.bodyId) {
            if (auto it = bodies.find(entry.bodyId); it != bodies.end()) it->second.massChanged = true;
        }
    }
    entry.fixtures.clear();
    // Only a collider without a PhysicsBody has a body of its own; a carrier belongs to its
    // BodyEntry and is left alone.
    if (entry.ownBody) SpaceFor(entry.space).box->DestroyBody(entry.ownBody);
    entry.ownBody = nullptr;
    entry.body = nullptr;
}

void PhysicsWorld::SyncBody(std::uint32_t id, BodyEntry& entry) {
    PhysicsBody* component = entry.component.Get();
    if (!component) return;
    const SpaceFrame frame = FrameOf(component->object());
    // The object was moved under a canvas or out of one. This replaces entry.body, so the
    // reference below must be taken afterwards.
    if (frame.space != entry.space) MoveBody(id, entry, frame);
    const float unitsPerMetre = SpaceFor(entry.space).unitsPerMetre;
    b2Body& body = *entry.body;
    const Transform& t = component->object().transform();
    const Vec2 position = t.position();
    const float rotation = t.rotation();
    // The entry holds the pose last exchanged with Box2D, so any difference comes from outside the
    // simulation. A pose with NaN or infinity leaves the Box2D body where it is.
    if (position != entry.position || rotation != entry.rotation) {  // moved by code
        if (Finite(position) && std::isfinite(rotation)) {
            const Vec2 p = frame.toSpace.Apply(position);
            body.SetTransform(b2Vec2(p.x / unitsPerMetre, p.y / unitsPerMetre), rotation * kDegToRad);
        }
        entry.position = position;
        entry.rotation = rotation;
    }
    if (component->changed) {
        component->changed = false;
        // The type goes first: SetType clears the forces gathered so far, and a static body
        // ignores a velocity given to it.
        if (body.GetType() != BoxType(component->type)) {
            body.SetType(BoxType(component->type));
            entry.massChanged = true;
        }
        const Vec2 v = component->linearVelocity;
        if (Finite(v)) body.SetLinearVelocity(b2Vec2(v.x / unitsPerMetre, v.y / unitsPerMetre));
        if (std::isfinite(component->angularVelocity)) body.SetAngularVelocity(component->angularVelocity * kDegToRad);
        if (std::isfinite(component->gravityScale)) body.SetGravityScale(component->gravityScale);
    }
    const Vec2 force = component->pendingForce;
    if ((force.x != 0 || force.y != 0) && Finite(force)) {
        // A force of 50 at 100 units per metre goes in as 0.5, which on the unit mass is again 50
        // units per second squared.
        body.ApplyForceToCenter(b2Vec2(force.x / unitsPerMetre, force.y / unitsPerMetre), true);
    }
    if (component->pendingTorque != 0 && std::isfinite(component->pendingTorque)) {
        body.ApplyTorque(component->pendingTorque, true);
    }
    // Cleared even when the value was refused, so a bad force cannot linger and spoil later sums.
    component->pendingForce = {0, 0};
    component->pendingTorque = 0;
}

void PhysicsWorld::SyncCollider(std::uint32_t id, ColliderEntry& entry) {
    Collider* collider = entry.component.Get();
    if (!collider) return;
    PhysicsBody* body = collider->body();
    const std::uint32_t bodyId = body ? body->physicsId : 0;
    // The carrier was added, removed or swapped since the last build, so the fixtures sit on the
    // wrong body.
    if (bodyId != entry.bodyId) entry.reshape = true;
    SceneObject& bodyObject = body ? body->object() : collider->object();
    const SpaceFrame frame = FrameOf(bodyObject);
    if (!bodyId && entry.ownBody && frame.space != entry.space) entry.reshape = true;
    // A collider without a PhysicsBody that was only moved or turned keeps its fixtures: its
    // static body is set to the new pose. Position and rotation are not part of the placement, so
    // this would otherwise go unnoticed below.
    if (!bodyId && entry.ownBody && !entry.reshape) {
        const Transform& t = bodyObject.transform();
        const Vec2 position = t.position();
        const float rotation = t.rotation();
        if ((position != entry.ownPosition || rotation != entry.ownRotation) && Finite(position) &&
            std::isfinite(rotation)) {
            const float unitsPerMetre = SpaceFor(entry.space).unitsPerMetre;
            const Vec2 p = frame.toSpace.Apply(position);
            entry.ownBody->SetTransform(b2Vec2(p.x / unitsPerMetre, p.y / unitsPerMetre), rotation * kDegToRad);
            entry.ownPosition = position;
            entry.ownRotation = rotation;
        }
    }
    const Affine2 placement = PlacementOn(collider->object(), bodyObject, frame.scale);
    // Scaling the object, or moving a child collider relative to its body, changes the placement
    // and so forces a rebuild. An untouched collider stops here.
    if (!entry.reshape && SamePlacement(placement, entry.builtPlacement)) return;
    Rebuild(id, entry, placement, frame);
}

void PhysicsWorld::Rebuild(std::uint32_t id, ColliderEntry& entry, const Affine2& placement,
                           const SpaceFrame& frame) {
    Collider& collider = *entry.component.Get();
    PhysicsBody* body = collider.body();
    const std::uint32_t bodyId = body ? body->physicsId : 0;
    // On a change of carrier, or with a body of its own, everything goes. Otherwise the carrier
    // stays and the next line removes just this collider's fixtures from it.
    if (bodyId != entry.bodyId || entry.ownBody) DropFixtures(entry);
    for (b2Fixture* fixture : entry.fixtures) entry.body->DestroyFixture(fixture);
    entry.fixtures.clear();
    // Recorded before the checks below can return, so a collider that is left out warns once and
    // is not tried again until it is flagged or its placement or carrier changes.
    entry.reshape = false;
    entry.builtPlacement = placement;
    entry.bodyId = bodyId;

    const std::string& name = collider.object().name();
    const int layer = PhysicsLayers::IndexOf(collider.layer);
    if (layer < 0) {
        Log::Warning("Collider on '" + name + "' names layer '" + collider.layer + "', which is no layer: left out");
        return;
    }
    std::string problem;
    const std::vector<ColliderPiece> pieces = collider.Pieces(problem);
    if (pieces.empty()) {
        Log::Warning("Collider on '" + name + "': " + (problem.empty() ? "no shape" : problem) + ": left out");
        return;
    }
    if (bodyId) {
        const BodyEntry& carrier = bodies.at(bodyId);
        entry.body = carrier.body;
        entry.space = carrier.space;
    } else {
        const Transform& t = collider.object().transform();
        entry.ownPosition = t.position();
        entry.ownRotation = t.rotation();
        entry.space = frame.space;
        entry.ownBody = entry.body = CreateBody(b2_staticBody, entry.ownPosition, entry.ownRotation, frame);
    }
    const float unitsPerMetre = SpaceFor(entry.space).unitsPerMetre;
    // A circle must stay a circle, so uneven scales are averaged through the area: 2 by 8 gives
    // sqrt(16) = 4, and a radius of 0.5 becomes 2.
    const float linearScale = std::sqrt(std::abs(placement.a * placement.d - placement.b * placement.c));
    const bool mirrored = placement.a * placement.d - placement.b * placement.c < 0;
    const auto toBox = [&](Vec2 p) {
        const Vec2 q = placement.Apply(p);
        return b2Vec2(q.x / unitsPerMetre, q.y / unitsPerMetre);
    };

    b2FixtureDef def;
    def.density = 1;
    def.friction = collider.friction;
    def.restitution = collider.bounciness;
    def.restitutionThreshold = 1;  // a Box2D metre a second, in world units scaled with it
    def.isSensor = collider.isTrigger;
    def.filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
    // The fixture takes a copy of the layer's row, so a later change to the matrix reaches it only
    // when it is rebuilt.
    def.filter.maskBits = PhysicsLayers::CollidesWith(layer);
    // A number rather than a pointer: if the collider is gone, the lookup finds nothing instead of
    // following a dangling address.
    def.userData.pointer = id;
    for (const ColliderPiece& piece : pieces) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (piece.circle) {
            circle.m_p = toBox(piece.centre);
            circle.m_radius = piece.radius * linearScale / unitsPerMetre;
            // The negated test also turns away a NaN radius. Only this piece is skipped; the
            // others are still built.
            if (!(circle.m_radius > b2_linearSlop)) {
                Log::Warning("Collider on '" + name + "': a circle too small to touch anything: left out");
                continue;
            }
            def.shape = &circle;
        } else {
            std::vector<b2Vec2> points;
            for (Vec2 p : piece.points) points.push_back(toBox(p));
            // Mirroring turns counter-clockwise points clockwise; reversing them restores the
            // winding.
            if (mirrored) std::reverse(points.begin(), points.end());
            if (!Hullable(points)) {
                Log::Warning("Collider on '" + name + "': a piece too thin to touch anything: left out");
                continue;
            }
            polygon.Set(points.data(), static_cast<int>(points.size()));
            def.shape = &polygon;
        }
        // CreateFixture copies the shape, so the locals it points to may go out of scope.
        entry.fixtures.push_back(entry.body->CreateFixture(&def));
    }
    if (bodyId) bodies.at(bodyId).massChanged = true;
}

// Unit mass whatever the shapes: the spin inertia keeps the shapes' proportions.
void PhysicsWorld::FixMass(b2Body& body) {
    // Box2D gives mass only to dynamic bodies.
    if (body.GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures' own areas. Without this, the unit mass set last time would
    // be read back as if it came from the shapes.
    body.ResetMassData();
    b2MassData mass;
    body.GetMassData(&mass);
    if (mass.mass > 0) {
        // Inertia is proportional to mass, so it is divided by the same factor: mass 4 with
        // inertia 8 becomes mass 1 with inertia 2.
        mass.I /= mass.mass;
    } else {
        mass.center.SetZero();
        // With no mass to divide by, an inertia of 1 still lets torque turn the body.
        mass.I = 1;
    }
    mass.mass = 1;
    body.SetMassData(&mass);
}

void PhysicsWorld::Sync() {
    shapesChanged = false;
    // Bodies go first, because SyncBody may replace a Box2D body and the colliders must attach to
    // the new one. Masses come last, once all fixtures are in place.
    for (auto& [id, entry] : bodies) SyncBody(id, entry);
    for (auto& [id, entry] : colliders) SyncCollider(id, entry);
    FixMasses();
}

void PhysicsWorld::FixMasses() {
    for (auto& [id, entry] : bodies) {
        if (!entry.massChanged) continue;
        entry.massChanged = false;
        FixMass(*entry.body);
    }
}

void PhysicsWorld::SyncShapes() {
    // Lets queries see colliders flagged since the last step without a full sync. One that was
    // merely moved by code keeps its old pose here until the next step.
    if (!shapesChanged) return;
    shapesChanged = false;
    for (auto& [id, entry] : colliders) {
        if (entry.reshape && entry.component) SyncCollider(id, entry);
    }
    FixMasses();
}

void PhysicsWorld::WriteBack() {
    for (auto& [id, entry] : bodies) {
        PhysicsBody* component = entry.component.Get();
        // The simulation never moves a static body, so its transform stays as the scene set it.
        if (!component || entry.body->GetType() == b2_staticBody) continue;
        const float unitsPerMetre = SpaceFor(entry.space).unitsPerMetre;
        const b2Vec2 p = entry.body->GetPosition();
        Vec2 position{p.x * unitsPerMetre, p.y * unitsPerMetre};
        if (entry.space == PhysicsSpace::Interface) {
            // The frame is worked out afresh, as the canvas itself may have moved, and its inverse
            // leads from canvas units back to world positions.
            position = FrameOf(component->object()).toSpace.Inverse().Apply(position);
        }
        Transform& t = component->object().transform();
        t.SetPosition(position);
        t.SetRotation(entry.body->GetAngle() * kRadToDeg);
        // Read back rather than copied from `position`: the transform may round what it stores,
        // and SyncBody would take the difference for a move made by code.
        entry.position = t.position();
        entry.rotation = t.rotation();
        const b2Vec2 v = entry.body->GetLinearVelocity();
        component->linearVelocity = {v.x * unitsPerMetre, v.y * unitsPerMetre};
        component->angularVelocity = entry.body->GetAngularVelocity() * kRadToDeg;
    }
}

// Box2D lets sensors fire only against a dynamic body: the trigger pairs without one are found
// here, by their exact shapes.
void PhysicsWorld::SensorPass() {
    std::vector<std::uint64_t> overlapping;
    for (const auto& [id, entry] : colliders) {
        if (entry.fixtures.empty() || !entry.fixtures.front()->IsSensor()) continue;
        // Against a dynamic body, Box2D reports the contact itself, and counting it here too would
        // double it.
        if (entry.body->GetType() == b2_dynamicBody) continue;
        for (b2Fixture* fixture : entry.fixtures) {
            // This is the broad phase's box, which is larger than the shape, so it only picks
            // candidates; b2TestOverlap decides.
            const b2AABB bounds = fixture->GetAABB(0);
            struct Query : b2QueryCallback {
                b2Fixture* self;
                std::vector<std::uint64_t>* out;
                bool ReportFixture(b2Fixture* other) override {
                    const auto a = static_cast<std::uint32_t>(self->GetUserData().pointer);
                    const auto b = static_cast<std::uint32_t>(other->GetUserData().pointer);
                    if (a == b || other->GetBody()->GetType() == b2_dynamicBody) return true;
                    const b2Filter& fa = self->GetFilterData();
                    const b2Filter& fb = other->GetFilterData();
                    // The query ignores filters, so the test Box2D makes for contacts is repeated:
                    // each side's mask must hold the other's layer.
                    if (!(fa.categoryBits & fb.maskBits) || !(fb.categoryBits & fa.maskBits)) return true;
                    if (b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0, self->GetBody()->GetTransform(),
                                      other->GetBody()->GetTransform())) {
                        out->push_back(ContactTracker::Key(a, b));
                    }
                    return true;
                }
            } query;
            query.self = fixture;
            query.out = &overlapping;
            SpaceFor(entry.space).box->QueryAABB(&query, bounds);
        }
    }
    // Colliders made of several pieces can report one pair many times; sorting brings equal keys
    // together for unique to drop.
    std::sort(overlapping.begin(), overlapping.end());
    overlapping.erase(std::unique(overlapping.begin(), overlapping.end()), overlapping.end());
    tracker.SetSensorOverlaps(overlapping);
}

Collider* PhysicsWorld::LiveCollider(std::uint32_t id) const {
    auto it = colliders.find(id);
    if (it == colliders.end()) return nullptr;
    Collider* c = it->second.component.Get();
    // A collider can be switched off or waiting for destruction while its fixtures are still in
    // Box2D. Handlers and queries must not be given such a one.
    if (!c || !c->isActiveAndEnabled() || c->destroyPending() || GoingAway(c->object())) return nullptr;
    return c;
}

namespace {

template <class Call>
void Tell(SceneObject& object, Call call) {
    // A handler may add or remove components: walk a copy, skipping what went inactive.
    const std::vector<std::shared_ptr<Component>> components = object.components();
    // The copied shared pointers keep a component alive until the loop ends, even if a handler
    // removes it.
    for (const auto& component : components) {
        if (component->isActiveAndEnabled()) call(*component);
    }
}

void TellSide(Collider& self, Collider& other, bool trigger, bool enter) {
    const Contact contact{self, other, other.object(), other.bodyObject()};
    const auto call = [&](Component& component) {
        if (trigger) {
            // Handlers are found by interface, so a component may implement either, both or
            // neither.
            if (auto* h = dynamic_cast<ITriggerHandler*>(&component)) enter ? h->OnTriggerEnter(contact) : h->OnTriggerExit(contact);
        } else if (auto* h = dynamic_cast<ICollisionHandler*>(&component)) {
            enter ? h->OnCollisionEnter(contact) : h->OnCollisionExit(contact);
        }
    };
    SceneObject& own = self.object();
    SceneObject& carrier = self.bodyObject();
    Tell(own, call);
    // Scripts on the body's object hear about contacts of colliders below it. When both are the
    // same object, it is told only once.
    if (&carrier != &own) Tell(carrier, call);
}

}  // namespace

void PhysicsWorld::Deliver() {
    for (const ContactEvent& event : tracker.TakeEvents()) {
        // Each side may destroy or switch off either collider: look both up again before each.
        Collider* a = LiveCollider(event.a);
        Collider* b = LiveCollider(event.b);
        // If either side is gone, neither is told, as a Contact refers to both colliders.
        if (!a || !b) continue;
        TellSide(*a, *b, event.trigger, event.enter);
        a = LiveCollider(event.a);
        b = LiveCollider(event.b);
        if (!a || !b) continue;
        TellSide(*b, *a, event.trigger, event.enter);
    }
}

void PhysicsWorld::Step() {
    // The order matters. Box2D must have the components' values before it steps, and the sensor
    // pass needs the poses that result. Handlers run last, when transforms are up to date and
    // Box2D is no longer locked, so they may add or remove bodies and colliders.
    Sync();
    roomSpace.box->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    interfaceSpace.box->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    WriteBack();
    SensorPass();
    Deliver();
}

Collider* PhysicsWorld::Accept(b2Fixture* fixture, std::uint16_t mask) const {
    // The mask is compared with the collider's own layer bit: a mask of 9 accepts layers 0 and 3.
    if (!(fixture->GetFilterData().categoryBits & mask)) return nullptr;
    return LiveCollider(static_cast<std::uint32_t>(fixture->GetUserData().pointer));
}

std::optional<PhysicsWorld::RayHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                         std::uint16_t mask, PhysicsSpace space) {
    const float length = direction.Length();
    // Box2D asserts on a ray without length, and the negated tests refuse NaN too.
    if (!Finite(origin) || !(length > 0) || !std::isfinite(length) || !(distance > 0) || !std::isfinite(distance)) {
        return std::nullopt;
    }
    SyncShapes();
    const float unitsPerMetre = SpaceFor(space).unitsPerMetre;
    // The direction need not be a unit vector: (3, 4) with distance 10 is multiplied by 10 / 5 and
    // ends at (6, 8) from the origin.
    const Vec2 end = origin + direction * (distance / length);
    struct Closest : b2RayCastCallback {
        const PhysicsWorld* physics;
        std::uint16_t mask;
        std::optional<RayHit> hit;
        float Scale = 1;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
            Collider* collider = physics->Accept(fixture, mask);
            // -1 tells Box2D to carry on as if this fixture were not there, so a refused collider
            // does not block the ray.
            if (!collider) return -1;
            hit = RayHit{{point.x * Scale, point.y * Scale}, collider, fraction};
            // Returning the fraction cuts the ray off at this hit. Later reports can only be
            // nearer, so the last one stored is the closest.
            return fraction;
        }
    } closest;
    closest.physics = this;
    closest.mask = mask;
    closest.Scale = unitsPerMetre;
    SpaceFor(space).box->RayCast(&closest, b2Vec2(origin.x / unitsPerMetre, origin.y / unitsPerMetre),
                 b2Vec2(end.x / unitsPerMetre, end.y / unitsPerMetre));
    return closest.hit;
}

namespace {

// Colliders whose exact shapes meet `shape` (at the world's origin), each once, in the order the
// broad phase finds them; at most `limit`.
template <class Accept>
std::vector<Collider*> Overlapping(b2World& box, const b2Shape& shape, std::size_t limit, Accept accept) {
    struct Query : b2QueryCallback {
        const b2Shape* shape;
        std::size_t limit;
        Accept* accept;
        std::vector<Collider*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider* collider = (*accept)(fixture);
            // Looks for the collider before the exact test, so further pieces of one already found
            // cost little.
            if (!collider || std::find(found.begin(), found.end(), collider) != found.end()) return true;
            b2Transform origin;
            origin.SetIdentity();
            // The query shape already holds its centre in metres, so it is tested with the
            // identity transform.
            if (!b2TestOverlap(shape, 0, fixture->GetShape(), 0, origin, fixture->GetBody()->GetTransform())) return true;
            found.push_back(collider);
            // False ends the query as soon as the limit is reached.
            return found.size() < limit;
        }
    } query;
    query.shape = &shape;
    query.limit = limit;
    query.accept = &accept;
    b2Transform origin;
    origin.SetIdentity();
    b2AABB bounds;
    shape.ComputeAABB(&bounds, origin, 0);
    box.QueryAABB(&query, bounds);
    // A member of a local is not moved implicitly; without std::move the vector would be copied.
    return std::move(query.found);
}

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, std::uint16_t mask,
                                                      PhysicsSpace space) {
    if (!Finite(centre) || !(radius > 0) || !std::isfinite(radius)) return {};
    SyncShapes();
    Space& in = SpaceFor(space);
    b2CircleShape circle;
    circle.m_p.Set(centre.x / in.unitsPerMetre, centre.y / in.unitsPerMetre);
    circle.m_radius = radius / in.unitsPerMetre;
    // SIZE_MAX is never reached, so the query runs to its end.
    return Overlapping(*in.box, circle, SIZE_MAX, [&](b2Fixture* f) { return Accept(f, mask); });
}

Collider* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::uint16_t mask, PhysicsSpace space) {
    if (!Finite(centre) || !(radius > 0) || !std::isfinite(radius)) return nullptr;
    SyncShapes();
    Space& in = SpaceFor(space);
    b2CircleShape circle;
    circle.m_p.Set(centre.x / in.unitsPerMetre, centre.y / in.unitsPerMetre);
    circle.m_radius = radius / in.unitsPerMetre;
    // A limit of 1 stops at the first match in broad-phase order, which need not be the nearest.
    auto found = Overlapping(*in.box, circle, 1, [&](b2Fixture* f) { return Accept(f, mask); });
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(Vec2 point, std::uint16_t mask, PhysicsSpace space) {
    if (!Finite(point)) return {};
    SyncShapes();
    Space& in = SpaceFor(space);
    const b2Vec2 p(point.x / in.unitsPerMetre, point.y / in.unitsPerMetre);
    struct Query : b2QueryCallback {
        const PhysicsWorld* physics;
        std::uint16_t mask;
        b2Vec2 p;
        std::vector<Collider*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider* collider = physics->Accept(fixture, mask);
            // The box query only finds candidates; TestPoint checks the exact shape, and the
            // search keeps a collider with several pieces from appearing twice.
            if (collider && fixture->TestPoint(p) && std::find(found.begin(), found.end(), collider) == found.end()) {
                found.push_back(collider);
            }
            return true;
        }
    } query;
    query.physics = this;
    query.mask = mask;
    query.p = p;
    b2AABB bounds;
    // Box2D accepts a box of no size, which finds the fixtures whose broad-phase box holds the
    // point.
    bounds.lowerBound = p;
    bounds.upperBound = p;
    in.box->QueryAABB(&query, bounds);
    return std::move(query.found);
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, std::uint16_t mask, PhysicsSpace space) {
    // Takes the first in broad-phase order; with overlapping colliders, that says nothing about
    // which is drawn on top.
    auto found = OverlapPointAll(point, mask, space);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
