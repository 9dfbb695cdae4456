#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/random.h"
#include "engine/media/renderer.h"

namespace engine {

// A small particle effect: while playing it emits particles from its object's position, each flying off
// within `spreadAngle` of the object's up axis, pulled down by `gravity`, blending from the start to the
// end colour over its lifetime, and drawn as a square of its size. It runs on game time (frozen at time
// scale 0). Each system draws from its own generator, seeded by `randomSeed`, so effects repeat exactly
// and never change the game's random draws.
class ParticleSystem : public Renderer {
public:
    // One live particle, in world space.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;       // seconds
        float lifetime = 1;  // seconds
        float size = 0.1f;   // world units
    };

    float duration = 5;          // seconds of one cycle of emission
    bool looping = true;         // starts a new cycle when one ends; otherwise it stops emitting
    bool playOnAwake = true;
    float startLifetime = 1;     // seconds
    float startSpeed = 1;        // world units per second
    float startSize = 0.1f;      // world units
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};  // at the end of a particle's life
    float gravity = 0;           // world units per second squared, downwards
    float spreadAngle = 360;     // degrees around the up axis
    float emissionRate = 10;     // particles per second while playing
    int burstCount = 0;          // particles at the start of each cycle
    int maxParticles = 1000;     // emission stops while this many live
    std::uint64_t randomSeed = 1;

    // Starts emitting from the beginning of a cycle (the generator restarts from the seed); playing
    // already, it goes on.
    void play();
    // Stops emitting; live particles fly to the end of their lives unless `clear`.
    void stop(bool clear = false);
    // Removes the live particles.
    void clear() { m_particles.clear(); }
    // Emits `count` particles now, playing or not (up to maxParticles).
    void emit(int count);
    bool isPlaying() const { return m_playing; }
    // Playing, or particles still live.
    bool isAlive() const { return m_playing || !m_particles.empty(); }
    // Seconds into the current cycle.
    float time() const { return m_time; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    Color colorOf(const Particle& particle) const;

    // Advances by dt seconds: ages, drops and moves the particles, then emits what is due.
    void simulate(float dt);

    // The live particles' squares; a zero box at the object's position without particles.
    Bounds bounds() const override;

    void fields(Fields& fields) override;

private:
    void awake() override;
    void update() override;
    void emitOne();

    std::vector<Particle> m_particles;
    Random m_random;
    bool m_playing = false;
    float m_time = 0;
    float m_emissionDue = 0;  // particles owed to the emission rate, fractions kept between frames
};

}  // namespace engine
