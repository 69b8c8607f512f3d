/*
 * Moves and ages the live particles each Step, then emits new ones by walking through the emission
 * cycle in slices that end at the cycle's boundary. Rate and bursts both end in EmitOne, which
 * enforces the particle limit and draws the random direction. AppendTo derives size and colour
 * from age alone, so nothing visual is stored per particle.
 */
#include "engine/render/ParticleSimulator.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

ParticleSimulator::ParticleSimulator(ParticleSettings settings, uint64_t seed)
    : settings_(std::move(settings)), random_(seed) {}

void ParticleSimulator::Play() {
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    // The range is open at its start, so it has to begin below 0 to include bursts at time 0.
    EmitBetween(-1.0f, 0.0f);  // bursts at time 0 go off at once
}

void ParticleSimulator::Stop() { emitting_ = false; }

void ParticleSimulator::Clear() { particles_.clear(); }

glm::vec3 ParticleSimulator::RandomDirection() {
    // A direction close to zero cannot be normalised, so straight up replaces it.
    glm::vec3 axis = glm::length(settings_.direction) > 1e-6f ? glm::normalize(settings_.direction) : glm::vec3(0, 1, 0);
    float spread = glm::radians(std::clamp(settings_.spreadAngle, 0.0f, 180.0f));
    // Uniform over the spherical cap around the axis.
    float cosTheta = 1.0f - random_.Value() * (1.0f - std::cos(spread));
    // Rounding can push cosTheta slightly past 1, and max keeps the root from becoming NaN.
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = random_.Float(0.0f, glm::two_pi<float>());
    // The cross product vanishes when helper and axis are parallel, so an axis within about 8
    // degrees of vertical uses x instead.
    glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 t = glm::normalize(glm::cross(helper, axis));
    glm::vec3 b = glm::cross(axis, t);
    return axis * cosTheta + (t * std::cos(phi) + b * std::sin(phi)) * sinTheta;
}

void ParticleSimulator::EmitOne() {
    // A full system returns before drawing random numbers, so the limit also affects the sequence
    // later particles get.
    if (int(particles_.size()) >= settings_.maxParticles) return;
    particles_.push_back({origin_, RandomDirection() * settings_.startSpeed, 0.0f});
}

void ParticleSimulator::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

// Bursts whose time lies in (from, to].
void ParticleSimulator::EmitBetween(float from, float to) {
    for (const ParticleBurst& b : settings_.bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSimulator::Step(float dt) {
    if (dt <= 0.0f) return;
    // Age and move what is alive, then drop the dead (order kept so drawing stays stable).
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts on a particle's first move.
        // Particles emitted further down stay at the origin until the next Step.
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    const float lifetime = settings_.lifetime;
    std::erase_if(particles_, [lifetime](const Particle& p) { return p.age >= lifetime; });

    if (!emitting_) return;
    const float duration = std::max(settings_.duration, 1e-3f);
    float remaining = dt;
    while (remaining > 0.0f && emitting_) {
        // With duration 1, cycle time 0.9 and dt 0.25, the slices are 0.1 and 0.15, and the cycle
        // restarts between them.
        float slice = std::min(remaining, duration - cycleTime_);
        float from = cycleTime_;
        cycleTime_ += slice;
        remaining -= slice;
        // The fraction is carried over so low rates still emit: at 10 per second and dt 0.0625 the
        // carry is 0.625 and emits none, then 1.25 emits one and keeps 0.25.
        emitCarry_ += settings_.emissionRate * slice;
        int count = int(emitCarry_);
        emitCarry_ -= float(count);
        Emit(count);
        EmitBetween(from, cycleTime_);
        if (cycleTime_ >= duration) {
            if (!settings_.looping) {
                emitting_ = false;
            } else {
                cycleTime_ = 0.0f;
                // The next slice starts just after 0, so bursts at time 0 must be fired here on
                // each restart.
                EmitBetween(-1.0f, 0.0f);
            }
        }
    }
}

void ParticleSimulator::AppendTo(std::vector<Billboard>& out) const {
    const float lifetime = std::max(settings_.lifetime, 1e-6f);
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / lifetime, 0.0f, 1.0f);
        Billboard b;
        b.position = p.position;
        // Start size 2 with end factor 0.5 gives 1.5 at half the lifetime.
        b.size = settings_.startSize * (1.0f + (settings_.endSizeFactor - 1.0f) * t);
        b.color = settings_.startColor + (settings_.endColor - settings_.startColor) * t;
        b.texture = settings_.texture;
        out.push_back(b);
    }
}

}  // namespace engine
