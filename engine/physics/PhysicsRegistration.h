#pragma once

namespace engine {

// The physics components ("PhysicsBody", "CircleCollider", "BoxCollider", "PolygonCollider",
// "CapsuleCollider", "PhysicsSettings"); the program calls it at start-up, a test in its set-up.
void RegisterPhysicsComponents();

}  // namespace engine
