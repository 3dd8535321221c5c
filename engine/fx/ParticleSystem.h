#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/fx/LifetimeKeys.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

namespace engine {

enum class SimulationSpace { Local, World };
std::span<const EnumName> EnumNames(SimulationSpace);  // "local", "world"

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 1;
    void Fields(FieldBinder& f) {
        f("time", time);
        f("count", count);
    }
};

// The emitters' own dice, apart from the game's random generator: effects must not shift the
// rolls the game makes (nor consume a test's scripted draws).
class ParticleDice {
public:
    explicit ParticleDice(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    // Uniform in [0, 1].
    float Value();

private:
    std::uint32_t state;
};

// A range a value is drawn from for each particle, both ends included.
struct FloatRange {
    float min = 0, max = 0;
    float Draw(ParticleDice& dice) const { return min + (max - min) * dice.Value(); }
    void Fields(FieldBinder& f) {
        f("min", min);
        f("max", max);
    }
};

// One particle. Local-space systems keep positions relative to their object, world-space ones
// in the world, so earlier bursts stay where they were when the emitter moves.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    Color color;
};

// A particle emitter: bursts and a steady rate per cycle, lifetime, speed, size and colour over
// life, in world or local space. It steps on game time in the frame's animate stage and draws its
// particles as one batch of quads through the renderer.
class ParticleSystem : public Drawable {
public:
    // The shape of a cycle.
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;  // plays when the object first starts
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // Each particle at birth.
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{1, 1};
    FloatRange startSize{0.1f, 0.1f};
    FloatRange startRotation{0, 0};  // degrees
    Color startColor{1, 1, 1, 1};

    // Emission and shape: from a point in a circle, in directions across an arc about the
    // object's up (360 goes all round).
    float rateOverTime = 0;  // particles a second
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 0;
    float arcDegrees = 360;

    // Over life.
    Vec2 gravity{0, 0};                     // world units per second squared
    LifetimeKeys<float> sizeOverLifetime;   // multiplies the start size
    LifetimeKeys<Color> colorOverLifetime;  // multiplies the start colour

    // What each particle shows; a plain square without it.
    std::shared_ptr<Sprite> sprite;

    void Play();
    // Stops emitting; the living particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { alive.clear(); }
    // Emits `count` particles at once from where the object is now.
    void Emit(int count);
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting || !alive.empty(); }
    bool isEmitting() const { return emitting; }
    int particleCount() const { return static_cast<int>(alive.size()); }
    const std::vector<Particle>& particles() const { return alive; }
    // Where a particle is in the world.
    Vec2 WorldPosition(const Particle& particle) const;

    // Advances by `seconds` of game time (the animate stage calls it).
    void Simulate(float seconds);

    void Fields(FieldBinder& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const DrawContext& context) override;

private:
    void Spawn();

    std::vector<Particle> alive;
    ParticleDice dice{0x2545F491u};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    float cycleTime = 0;
    float owedParticles = 0;
    bool emitting = false;
    Connection stage;
};

}  // namespace engine
