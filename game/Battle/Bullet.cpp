/*
 * Binds a bullet's designer fields and sets it moving through its rigidbody; the lifecycle, hit
 * and explosion methods have empty bodies here, so these definitions deal no damage.
 */
#include "Battle/Bullet.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"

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
    // Without a rigidbody the launch does nothing. VelocityChange ignores mass, so a unit
    // direction at speed 10 adds 10 units per second.
    if (engine::Rigidbody* body = rigidbody.Get())
        body->AddForce(direction * speed, engine::ForceMode::VelocityChange);
}

void Bullet::OnCreated() {}
void Bullet::OnStarted() {}
void Bullet::OnPhysicsStep() {}
void Bullet::OnEnemyHit(Enemies::Enemy&, glm::vec3) {}
void Bullet::TryExplode(glm::vec3, const Enemies::Enemy*) {}

}  // namespace Corvane::Bullets
