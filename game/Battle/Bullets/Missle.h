#pragma once
// Missle: a rocket of the rocket launcher. SetTarget lays a wavy path from 3 units ahead of it to a
// fixed point and flies it; at the end it blasts every live enemy in its radius, with damage
// falling from full at the centre to half at the edge, and removes itself 3 s later.
#include "Audio/AudioID.h"

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace Corvane::Bullets {

class Missle : public engine::Component {
    ENGINE_TYPE_NAME(Missle)
public:
    static constexpr float LeadDistance = 3.f;
    static constexpr float RemoveDelay = 3.f;

    // The six waypoints from position P facing along unit forward F to the target T, with the five
    // draws taken from `random` in order (A1, W1, A2, W2, phase).
    static std::array<glm::vec3, 6> BuildPath(glm::vec3 position, glm::vec3 forward, glm::vec3 target,
                                              engine::Random& random);
    // Damage at a distance from the blast centre: full at 0, half at the radius.
    static float BlastDamage(float damage, float distance, float radius);

    void SetTarget(glm::vec3 target);

    float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    float ExplosionRadius() const { return explosionRadius; }
    void SetExplosionRadius(float value) { explosionRadius = value; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void Explode();

    float speed = 10.f;
    std::shared_ptr<engine::Template> explosionVFX;
    engine::Ref<engine::GameObject> visual;
    Audio::AudioID explosionSound;
    glm::vec3 lastPosition{0.f};

    float damage = 0.f;
    float explosionRadius = 0.f;
};

}  // namespace Corvane::Bullets
