/*
 * Emits, moves and draws particles. While enabled, the component is connected to the world's
 * animate stage, which calls Simulate: living particles age and move first, then new ones come
 * from the steady rate and the bursts. Play begins a cycle and Stop ends emission, while particles
 * already out live on unless a clear is asked for. New particles pass through Emit, which keeps to
 * maxParticles, and Spawn, which draws their random start values.
 */
#include "engine/fx/ParticleSystem.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

namespace engine {

// A xorshift generator: each call moves the state on, and a state of 0 would stay 0 forever, so
// the seed must not be 0. The low 8 bits are dropped before scaling.
float ParticleDice::Value() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / static_cast<float>(0xFFFFFF);
}

std::span<const EnumName> EnumNames(SimulationSpace) {
    static constexpr EnumName names[] = {{"local", 0}, {"world", 1}};
    return names;
}

void ParticleSystem::Fields(FieldBinder& f) {
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
    f("duration", duration);
    f("looping", looping);
    f("playOnAwake", playOnAwake);
    f("maxParticles", maxParticles);
    f("simulationSpace", simulationSpace);
    f("startLifetime", startLifetime);
    f("startSpeed", startSpeed);
    f("startSize", startSize);
    f("startRotation", startRotation);
    f("startColor", startColor);
    f("rateOverTime", rateOverTime);
    f("bursts", bursts);
    f("shapeRadius", shapeRadius);
    f("arcDegrees", arcDegrees);
    f("gravity", gravity);
    f("sizeOverLifetime", sizeOverLifetime);
    f("colorOverLifetime", colorOverLifetime);
    f("sprite", sprite);
}

// At start rather than awake, so code that adds an emitter can still set it up first.
void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    if (World* world = World::Current()) {
        // The lambda captures this, so OnDisable has to cut the connection. Without a current
        // world nothing is connected and the particles stand still.
        stage = world->stages.animate.Connect([this] { Simulate(Time::deltaTime()); });
    }
}

void ParticleSystem::OnDisable() { stage.Disconnect(); }

void ParticleSystem::Play() {
    // Playing again while emitting does not restart the cycle or repeat its opening bursts.
    if (emitting) return;
    emitting = true;
    cycleTime = 0;
    owedParticles = 0;
    // Bursts at the very start of a cycle go off with the play.
    for (const ParticleBurst& b : bursts) {
        if (b.time <= 0) Emit(b.count);
    }
}

void ParticleSystem::Stop(bool clear) {
    emitting = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    if (count < 0) {
        Log::Warning("ParticleSystem on '" + object().name() + "': cannot emit " + std::to_string(count) +
                     " particles");
        return;
    }
    // What does not fit is dropped, not owed: with 98 alive and a maximum of 100, Emit(5) adds 2.
    for (int i = 0; i < count && static_cast<int>(alive.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const float halfArc = arcDegrees * 0.5f;
    // Directions spread around straight up, 90 degrees: an arc of 60 gives angles from 60 to 120.
    const float angle = (90.0f + (dice.Value() * 2 - 1) * halfArc) * kDegToRad;
    Vec2 direction{std::cos(angle), std::sin(angle)};
    // The square root spreads particles evenly over the disc instead of crowding the centre: a
    // draw of 0.25 gives half the radius, which encloses a quarter of the area.
    const float radius = shapeRadius * std::sqrt(dice.Value());
    const float placeAngle = dice.Value() * 2 * kPi;
    Vec2 offset{std::cos(placeAngle) * radius, std::sin(placeAngle) * radius};

    Particle p;
    // The lower bound keeps Draw from dividing an age by zero.
    p.lifetime = std::max(1e-3f, startLifetime.Draw(dice));
    p.size = startSize.Draw(dice);
    p.rotation = startRotation.Draw(dice);
    p.color = startColor;
    const float speed = startSpeed.Draw(dice);
    // A world-space particle takes the object's place and rotation at birth and then moves
    // independently. A local one stays relative to the object and follows it, so its gravity turns
    // with the object too.
    if (simulationSpace == SimulationSpace::World) {
        const Transform& t = object().transform();
        p.position = t.TransformPoint(offset);
        const float r = t.rotation() * kDegToRad;
        direction = {direction.x * std::cos(r) - direction.y * std::sin(r),
                     direction.x * std::sin(r) + direction.y * std::cos(r)};
    } else {
        p.position = offset;
    }
    p.velocity = direction * speed;
    alive.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    // Also leaves everything as it is when time stands still.
    if (!(seconds > 0)) return;
    for (std::size_t i = 0; i < alive.size();) {
        Particle& p = alive[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so that one is aged in this step as
            // well. Nothing has to shift, but the order, and with it the drawing order, can
            // change.
            p = alive.back();
            alive.pop_back();
            continue;
        }
        // Velocity changes before position, so this step's gravity already counts in the move.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        ++i;
    }
    if (!emitting) return;

    const float before = cycleTime;
    cycleTime += seconds;
    owedParticles += rateOverTime * seconds;
    // The fraction is carried to later steps: at 10 a second, 0.25 s owes 2.5, which emits 2 and
    // keeps 0.5.
    const int steady = static_cast<int>(owedParticles);
    owedParticles -= static_cast<float>(steady);
    Emit(steady);
    for (const ParticleBurst& b : bursts) {
        // Leaving out the start and including the end keeps a burst from going off twice: one at
        // 0.2 belongs to the step that ends at 0.2, not to the next. Bursts at 0 are left to Play
        // and to the wrap below.
        if (b.time > before && b.time <= cycleTime) Emit(b.count);
    }
    if (cycleTime >= duration) {
        if (looping && duration > 0) {
            // The time past the end opens the next cycle, and bursts it has reached go off now:
            // with a duration of 1, a time of 1.05 becomes 0.05 and a burst at 0 is emitted.
            cycleTime = std::fmod(cycleTime, duration);
            for (const ParticleBurst& b : bursts) {
                if (b.time <= cycleTime) Emit(b.count);
            }
        } else {
            // The particles already out still live to their end, and Play can start a new cycle.
            emitting = false;
        }
    }
}

Vec2 ParticleSystem::WorldPosition(const Particle& particle) const {
    return simulationSpace == SimulationSpace::World ? particle.position
                                                     : object().transform().TransformPoint(particle.position);
}

void ParticleSystem::Draw(const DrawContext& context) {
    if (alive.empty()) return;
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    Rect uv{0, 0, 1, 1};
    Vec2 aspect{1, 1};
    if (sprite && texture && texture->width() > 0 && texture->height() > 0) {
        uv = {sprite->rect.x / texture->width(), sprite->rect.y / texture->height(),
              sprite->rect.width / texture->width(), sprite->rect.height / texture->height()};
        const Vec2 size = sprite->worldSize();
        const float longest = std::max(size.x, size.y);
        // The longer side becomes 1, so a particle's size is the length of that side: a 2 by 1
        // sprite gives 1 by 0.5.
        if (longest > 0) aspect = {size.x / longest, size.y / longest};
    }
    // World-space positions need no object transform; local ones follow the object as it is now.
    const Affine2 toWorld = simulationSpace == SimulationSpace::World ? Affine2{} : object().transform().WorldMatrix();
    vertices.clear();
    indices.clear();
    for (const Particle& p : alive) {
        const float life = p.age / p.lifetime;
        const float size = p.size * sizeOverLifetime.Evaluate(life, 1.0f);
        const Color tint = colorOverLifetime.Evaluate(life, Color{1, 1, 1, 1});
        const Color color{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        if (size <= 0 || color.a <= 0) continue;
        const Affine2 place = context.worldToPixels * toWorld *
                              Affine2::Compose(p.position, p.rotation, {size * aspect.x, size * aspect.y});
        const int base = static_cast<int>(vertices.size());
        // Corners of the unit quad around the particle, y up; texture rows count from the top.
        vertices.push_back({place.Apply({-0.5f, 0.5f}), {uv.x, uv.y}, color});
        vertices.push_back({place.Apply({0.5f, 0.5f}), {uv.x + uv.width, uv.y}, color});
        vertices.push_back({place.Apply({0.5f, -0.5f}), {uv.x + uv.width, uv.y + uv.height}, color});
        vertices.push_back({place.Apply({-0.5f, -0.5f}), {uv.x, uv.y + uv.height}, color});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    if (!indices.empty()) context.backend.DrawTriangles(texture, vertices, indices);
}

}  // namespace engine
