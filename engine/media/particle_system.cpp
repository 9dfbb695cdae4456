/*
 * Runs a particle effect from the frame update: simulate ages and moves the live particles, then
 * emits new ones by rate and by cycle. The emitting paths, play, simulate and outside calls of
 * emit, all end in emitOne, with emit holding the maxParticles limit. Particles live in world
 * space, so moving the object affects only later ones.
 */
#include "engine/media/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, ParticleSystem, Renderer)

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::update() { simulate(static_cast<float>(Time::deltaTime())); }

void ParticleSystem::play() {
    if (m_playing) return;
    m_playing = true;
    m_time = 0;
    m_emissionDue = 0;
    // Reseeded before the burst, so each start from a stopped state draws the same sequence.
    m_random.reseed(randomSeed);
    emit(burstCount);
}

void ParticleSystem::stop(bool clearParticles) {
    m_playing = false;
    if (clearParticles) clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) emitOne();
}

void ParticleSystem::emitOne() {
    const Transform& placed = transform();
    const float turn = m_random.range(-spreadAngle / 2, spreadAngle / 2);
    // The spread turns about the world z axis, after the object's own rotation has placed its up
    // axis.
    const Vector3 direction = Quaternion::aboutZ(turn) * (placed.rotation() * Vector3::up());
    m_particles.push_back({placed.position(), direction * startSpeed, 0, startLifetime, startSize});
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    // A lifetime of 0 counts as fully lived, which avoids dividing by zero.
    const float lived = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    return lerp(startColor, endColor, lived);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& particle : m_particles) particle.age += dt;
    // Expired particles go before the emission below, so their places under maxParticles are free
    // again in the same step.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    for (Particle& particle : m_particles) {
        // Velocity changes before position, so the move already uses this step's gravity.
        particle.velocity.y -= gravity * dt;
        particle.position += particle.velocity * dt;
    }
    if (!m_playing) return;
    m_time += dt;
    m_emissionDue += std::max(emissionRate, 0.0f) * dt;
    // Only whole particles are emitted. At rate 10 and steps of 0.016 s, 0.16 is added each time;
    // the seventh step reaches 1.12, emits one and keeps 0.12. Particles refused by maxParticles
    // are not owed later.
    const int due = static_cast<int>(m_emissionDue);
    m_emissionDue -= static_cast<float>(due);
    emit(due);
    if (m_time < duration) return;
    if (!looping) {
        m_playing = false;
        return;
    }
    // A cycle shorter than the frame starts at most once per frame.
    m_time = duration > 0 ? std::fmod(m_time, duration) : 0;
    emit(burstCount);
}

Bounds ParticleSystem::bounds() const {
    if (m_particles.empty()) return {transform().position(), {}};
    // Starts at a live particle, so the object's position is not drawn into the box.
    Bounds box{m_particles.front().position, {}};
    for (const Particle& particle : m_particles) {
        const Vector3 half{particle.size / 2, particle.size / 2, 0};
        box.encapsulate(particle.position - half);
        box.encapsulate(particle.position + half);
    }
    return box;
}

void ParticleSystem::fields(Fields& f) {
    Renderer::fields(f);
    f("duration", duration)("looping", looping)("playOnAwake", playOnAwake)("startLifetime", startLifetime);
    f("startSpeed", startSpeed)("startSize", startSize)("startColor", startColor)("endColor", endColor);
    f("gravity", gravity)("spreadAngle", spreadAngle)("emissionRate", emissionRate)("burstCount", burstCount);
    f("maxParticles", maxParticles)("randomSeed", randomSeed);
}

}  // namespace engine
