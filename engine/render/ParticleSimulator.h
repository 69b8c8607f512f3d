#pragma once
// ParticleSimulator: one CPU particle system in world space. It emits at a rate and in bursts
// over its duration (looping or once), moves particles by their start velocity and gravity, and
// fades size and colour over each particle's life. Spread comes from its own seeded Random, so a
// replay with the same seed gives the same particles. The scene's particle component owns one and
// calls Step each frame, then AppendTo to put its billboards into the camera pass.
#include "engine/core/Random.h"
#include "engine/render/RenderFrame.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 10;
};

struct ParticleSettings {
    float duration = 1.0f;  // one cycle, seconds
    bool looping = true;
    float emissionRate = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    float lifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float endSizeFactor = 1.0f;  // size at death as a fraction of the start size
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    glm::vec3 gravity{0.0f};
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadAngle = 25.0f;  // degrees from direction; 180 spreads in every direction
    int maxParticles = 1000;
    TextureHandle texture;
};

class ParticleSimulator {
public:
    explicit ParticleSimulator(ParticleSettings settings = {}, uint64_t seed = 1);

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    // Starts a new cycle (keeps particles already flying).
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear();
    void SetOrigin(glm::vec3 origin) { origin_ = origin; }

    void Step(float dt);
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or any particle still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }

    void AppendTo(std::vector<Billboard>& out) const;
    void AppendTo(CameraPass& pass) const { AppendTo(pass.billboards); }

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
    };

    void EmitOne();
    void EmitBetween(float from, float to);
    glm::vec3 RandomDirection();

    ParticleSettings settings_;
    Random random_;
    std::vector<Particle> particles_;
    glm::vec3 origin_{0.0f};
    float cycleTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool emitting_ = false;
};

}  // namespace engine
