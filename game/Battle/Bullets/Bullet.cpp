/*
 * Finds a bullet's hits by sweeping the path of each physics step, instead of waiting for
 * collision events. A hit goes from OnPhysicsStep to OnEnemyHit, which deals the direct damage,
 * lets TryExplode hurt the neighbours and then uses up one penetration. The spawner has to set
 * damage, penetrations and the side bullet flag before these run, since they are read at start and
 * at each hit.
 */
#include "Battle/Bullets/Bullet.h"

#include "Battle/BattleRandom.h"
#include "Battle/Enemies/DamageNumbers.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Bullets/BlastEffect.h"
#include "Battle/Enemies/LiveEnemies.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Corvane::Bullets {

void Bullet::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "speed", speed);
    engine::Bind(b, "rigidbody", rigidbody);
    engine::Bind(b, "destroyVFX", destroyVFX);
    engine::Bind(b, "explosionVFX", explosionVFX);
    engine::Bind(b, "trail", trail);
    engine::Bind(b, "explosionSound", explosionSound);
}

void Bullet::Launch(glm::vec3 direction) {
    if (engine::Rigidbody* body = rigidbody.Get())
        body->AddForce(direction * speed, engine::ForceMode::VelocityChange);
}

void Bullet::OnCreated() {
    // Scheduled at creation, so a bullet that never meets an enemy is removed as well.
    engine::Destroy(GetGameObject(), Lifetime);
    lastPosition = GetTransform()->Position();
}

void Bullet::OnStarted() {
    // The flag is read once here, so setting it later still halves the damage but leaves the size
    // and trail as they were.
    if (!isSubbulet) return;
    GetTransform()->SetLocalScale(GetTransform()->LocalScale() * 0.5f);
    if (engine::TrailRenderer* t = trail.Get()) t->Settings().time *= 0.5f;
}

void Bullet::OnPhysicsStep() {
    if (isDestroyed) return;
    const glm::vec3 position = GetTransform()->Position();
    const glm::vec3 moved = position - lastPosition;
    const float d = glm::length(moved);
    engine::RaycastHit hit;
    // The d > 0 test keeps moved / d from dividing by zero when the bullet has not moved. A bullet
    // that went from x = 0 to x = 3 in one step is tested along all 3 units, so an enemy at x = 1
    // is not jumped over.
    if (d > 0.f && engine::Physics::SphereCast(lastPosition, SweepRadius, moved / d, d,
                                               engine::Layers::kDefaultRaycastLayers, hit)) {
        engine::Collider* collider = hit.collider.Get();
        Enemies::Enemy* enemy = collider ? collider->GetGameObject()->GetComponent<Enemies::Enemy>() : nullptr;
        const bool hitBefore = enemy && std::any_of(hitEnemies.begin(), hitEnemies.end(),
                                                    [enemy](const auto& r) { return r.Get() == enemy; });
        if (enemy && !enemy->IsDead() && !hitBefore) OnEnemyHit(*enemy, hit.point);
    }
    lastPosition = position;
}

void Bullet::OnEnemyHit(Enemies::Enemy& enemy, glm::vec3 point) {
    if (engine::GameObject* effect = engine::Instantiate(destroyVFX.get(), point, glm::quat(1.f, 0.f, 0.f, 0.f)))
        effect->SetActive(true);
    // The enemy may die inside DealDamage; its object stays until the end of the frame.
    const engine::Ref<Enemies::Enemy> hitEnemy(&enemy);
    hitEnemies.push_back(hitEnemy);
    Enemies::DealDamageWithNumber(&enemy, TotalDamage(), point);
    TryExplode(point, hitEnemy.Get());
    // Counts the hit just made: with 3 the bullet goes at its third hit, and with 1 or 0 at its
    // first.
    if (--penetrations <= 0) {
        engine::Destroy(GetGameObject());
        // The object can outlive the Destroy call within the frame, so this flag stops a further
        // physics step from hitting again.
        isDestroyed = true;
    }
}

void Bullet::TryExplode(glm::vec3 point, const Enemies::Enemy* excluded) {
    if (!isExplosionEnabled || isSubbulet) return;
    // With a chance of 0.25 a draw of 0.2 explodes and 0.3 does not; at 1 no draw can be above it,
    // so the bullet explodes at each hit.
    if (BattleRandom::Current().Value() > explosionChance) return;
    SpawnBlastEffect(explosionVFX.get(), point, explosionRadius);
    for (Enemies::Enemy* enemy : Enemies::LiveEnemiesWithin(point, explosionRadius)) {
        // The enemy struck directly has already taken its damage. The others take the same amount
        // at any distance, and are not added to hitEnemies, so the bullet can still strike them
        // later.
        if (enemy == excluded) continue;
        Enemies::DealDamageWithNumber(enemy, TotalDamage(), enemy->GetTransform()->Position());
    }
    explosionSound.Play();
}

}  // namespace Corvane::Bullets
