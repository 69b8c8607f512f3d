#pragma once
// Bullet: a shot of the hero or of a shooting turret. It removes itself 2 s after creation or when
// its penetrations are used up. Each physics step it sweeps a small sphere from its previous
// position and damages the nearest enemy met (one per step); a full-size bullet may also explode.
#include "Audio/AudioID.h"

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {
class Rigidbody;
class TrailRenderer;
}  // namespace engine
namespace Corvane::Enemies {
class Enemy;
}

namespace Corvane::Bullets {

class Bullet : public engine::Component {
    ENGINE_TYPE_NAME(Bullet)
public:
    static constexpr float Lifetime = 2.f;
    static constexpr float SweepRadius = 0.1f;

    // Adds direction x speed to the body's velocity (not normalised: a short vector is slower).
    void Launch(glm::vec3 direction);

    float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    int Penetrations() const { return penetrations; }
    void SetPenetrations(int value) { penetrations = value; }
    bool IsSubbulet() const { return isSubbulet; }
    void SetIsSubbulet(bool value) { isSubbulet = value; }
    bool IsExplosionEnabled() const { return isExplosionEnabled; }
    void SetIsExplosionEnabled(bool value) { isExplosionEnabled = value; }
    float ExplosionChance() const { return explosionChance; }
    void SetExplosionChance(float value) { explosionChance = value; }
    float ExplosionRadius() const { return explosionRadius; }
    void SetExplosionRadius(float value) { explosionRadius = value; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnPhysicsStep() override;

private:
    // Half for a side bullet.
    float TotalDamage() const { return isSubbulet ? damage * 0.5f : damage; }
    void OnEnemyHit(Enemies::Enemy& enemy, glm::vec3 point);
    void TryExplode(glm::vec3 point, const Enemies::Enemy* excluded);

    float speed = 10.f;
    engine::Ref<engine::Rigidbody> rigidbody;
    std::shared_ptr<engine::Template> destroyVFX;
    std::shared_ptr<engine::Template> explosionVFX;
    engine::Ref<engine::TrailRenderer> trail;
    Audio::AudioID explosionSound;
    bool isDestroyed = false;
    glm::vec3 lastPosition{0.f};
    // Enemies this bullet has hit: a sweep that starts inside one of them finds it again, and a
    // penetrating bullet must pass through rather than hit it at every step.
    std::vector<engine::Ref<Enemies::Enemy>> hitEnemies;

    float damage = 0.f;
    int penetrations = 0;
    bool isSubbulet = false;
    bool isExplosionEnabled = false;
    float explosionChance = 0.f;
    float explosionRadius = 0.f;
};

}  // namespace Corvane::Bullets
