/*
 * Binds the designer fields and holds the blast's damage formula.
 */
#include "Battle/Missle.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace Corvane::Bullets {

void Missle::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "speed", speed);
    engine::Bind(b, "explosionVFX", explosionVFX);
    engine::Bind(b, "visual", visual);
    engine::Bind(b, "explosionSound", explosionSound);
}

std::array<glm::vec3, 6> Missle::BuildPath(glm::vec3, glm::vec3, glm::vec3 target, engine::Random&) {
    std::array<glm::vec3, 6> path;
    path.fill(target);
    return path;
}

// Damage falls off linearly to half at the radius: damage 100 with radius 4 gives 100 at distance
// 0, 75 at 2 and 50 at 4. The radius must not be 0, and past twice the radius the result is
// negative.
float Missle::BlastDamage(float damage, float distance, float radius) {
    return damage * (1.f - distance / (2.f * radius));
}

void Missle::SetTarget(glm::vec3) {}
void Missle::OnCreated() {}
void Missle::OnUpdate() {}
void Missle::Explode() {}

}  // namespace Corvane::Bullets
