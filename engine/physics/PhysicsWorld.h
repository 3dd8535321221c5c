#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/util/Event.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider;
class PhysicsBody;
class World;
class WorldRaycaster;

// The one physics world of a game world, in two spaces that never meet: the room's objects in world
// units and the interface's elements in canvas units (a Box2D metre is 100 of them). In the
// physics stage of each fixed step it hands Box2D
// what changed since the last step (bodies and colliders added, removed, retyped, resized, moved
// by code), steps it once, writes the moving bodies back to their objects and then delivers the
// step's enters and exits. Game code never runs while Box2D steps, so whatever a handler changes
// reaches Box2D at the next step. It answers pointer hits on colliders while it lives.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current() { return current; }

    // World units per second squared; the interface falls as many metres per second squared.
    void SetGravity(Vec2 gravity);
    Vec2 gravity() const { return worldGravity; }
    // How many world units Box2D takes for one of its metres in the room: its speed cap (2 metres a
    // step) and its bounce threshold (1 metre a second) scale with it. Set before the first body.
    void SetUnitsPerMetre(float units);

    void Step();

    // Queries see colliders added, removed, switched or resized since the last step at once, and
    // objects moved by code as of the last step; a NaN or empty query hits nothing. Each asks one
    // space, in its units (canvas units in the interface).
    struct RayHit {
        Vec2 point;
        Collider* collider = nullptr;
        float fraction = 0;  // of the distance
    };
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                  std::uint16_t mask = PhysicsLayers::kAll, PhysicsSpace space = PhysicsSpace::Room);
    // Colliders whose shapes (not their bounds) meet the circle.
    std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius, std::uint16_t mask = PhysicsLayers::kAll,
                                            PhysicsSpace space = PhysicsSpace::Room);
    Collider* OverlapCircle(Vec2 centre, float radius, std::uint16_t mask = PhysicsLayers::kAll,
                            PhysicsSpace space = PhysicsSpace::Room);
    std::vector<Collider*> OverlapPointAll(Vec2 point, std::uint16_t mask = PhysicsLayers::kAll,
                                           PhysicsSpace space = PhysicsSpace::Room);
    Collider* OverlapPoint(Vec2 point, std::uint16_t mask = PhysicsLayers::kAll, PhysicsSpace space = PhysicsSpace::Room);

    // Kept up to date by the components.
    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Reshape(Collider& collider);
    void Retune(Collider& collider);

private:
    struct Space {
        std::unique_ptr<b2World> box;
        float unitsPerMetre = 1;
    };
    struct BodyEntry {
        Ref<PhysicsBody> component;
        b2Body* body = nullptr;
        Vec2 position;  // the pose last given to or read from Box2D, in world units
        float rotation = 0;
        bool massChanged = false;
        PhysicsSpace space = PhysicsSpace::Room;
    };
    struct ColliderEntry {
        Ref<Collider> component;
        std::uint32_t bodyId = 0;  // 0: its own static body
        b2Body* body = nullptr;
        b2Body* ownBody = nullptr;
        std::vector<b2Fixture*> fixtures;
        Affine2 builtPlacement;  // its shape's place on the body when it was built
        Vec2 ownPosition;
        float ownRotation = 0;
        bool reshape = true;
        PhysicsSpace space = PhysicsSpace::Room;  // where its fixtures are
    };
    void Sync();
    // Only the colliders waiting to be built: what queries between steps need.
    void SyncShapes();
    void SyncBody(std::uint32_t id, BodyEntry& entry);
    // Its colliders wait, off Box2D, for a body again.
    void DestroyBody(std::uint32_t id, BodyEntry& entry);
    // The body's object moved into the other space: its body starts again there.
    void MoveBody(std::uint32_t id, BodyEntry& entry, const SpaceFrame& frame);
    void SyncCollider(std::uint32_t id, ColliderEntry& entry);
    void Rebuild(std::uint32_t id, ColliderEntry& entry, const Affine2& placement, const SpaceFrame& frame);
    void DropFixtures(ColliderEntry& entry);
    void FixMass(b2Body& body);
    void FixMasses();
    void WriteBack();
    void SensorPass();
    void Deliver();
    Collider* LiveCollider(std::uint32_t id) const;
    Collider* Accept(b2Fixture* fixture, std::uint16_t mask) const;
    // At a world position, in the frame's space.
    b2Body* CreateBody(int type, Vec2 position, float rotation, const SpaceFrame& frame);
    Space& SpaceFor(PhysicsSpace space) { return space == PhysicsSpace::Interface ? interfaceSpace : roomSpace; }

    static inline PhysicsWorld* current = nullptr;
    PhysicsWorld* previous = nullptr;
    Space roomSpace, interfaceSpace;
    ContactTracker tracker;
    std::map<std::uint32_t, BodyEntry> bodies;
    std::map<std::uint32_t, ColliderEntry> colliders;
    std::uint32_t nextId = 1;
    Vec2 worldGravity{0, -9.81f};
    bool shapesChanged = false;
    std::shared_ptr<WorldRaycaster> raycaster;
    Connection physicsStage;
};

}  // namespace engine
