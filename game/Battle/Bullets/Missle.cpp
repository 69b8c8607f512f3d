/*
 * Flies a missile along a randomly waving path and blasts the enemies around the point where it
 * ends. SetTarget builds the waypoints and starts a path tween; OnUpdate turns the missile along
 * its movement while the tween carries it, and the tween's completion calls Explode. Damage and
 * radius are read only at the explosion, so they may be set after SetTarget as long as the missile
 * is still flying.
 */
#include "Battle/Bullets/Missle.h"

#include "Battle/Enemies/DamageNumbers.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Bullets/BlastEffect.h"
#include "Battle/Enemies/LiveEnemies.h"
#include "Foundation/Extensions.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Corvane::Bullets {

namespace {
constexpr float kAppearDuration = 0.25f;
constexpr int kPathResolution = 10;
constexpr glm::vec3 kUp(0.f, 1.f, 0.f);

// A vector of length 0.00001 or less normalises to zero.
glm::vec3 NormalizedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.f);
}
}  // namespace

void Missle::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "speed", speed);
    engine::Bind(b, "explosionVFX", explosionVFX);
    engine::Bind(b, "visual", visual);
    engine::Bind(b, "explosionSound", explosionSound);
}

std::array<glm::vec3, 6> Missle::BuildPath(glm::vec3 position, glm::vec3 forward, glm::vec3 target,
                                           engine::Random& random) {
    const glm::vec3 start = position + LeadDistance * forward;
    // Each draw has its own statement, which fixes their order; as arguments of one call the order
    // would be unspecified and a seeded path could differ.
    const float a1 = random.Float(1.25f, 3.25f);
    const float w1 = random.Float(0.5f, 2.5f);
    const float a2 = random.Float(1.25f, 3.25f);
    const float w2 = random.Float(1.5f, 2.5f);
    const float phase = random.Float(0.f, 360.f);  // radians: a random phase
    const glm::vec3 d = target - start;
    const glm::vec3 u = NormalizedOrZero(d);
    // For a path straight up or down the cross product is zero, so side is zero too and the
    // missile waves only along the vertical.
    const glm::vec3 side = NormalizedOrZero(glm::cross(u, kUp));
    std::array<glm::vec3, 6> path;
    path[0] = start;
    for (int i = 1; i <= 4; ++i) {
        const float t = static_cast<float>(i) / 5.f;
        // Two sine waves are added to the straight line, one vertical and one sideways. With a1 =
        // 2, w1 = 1 and phase 0, the point at t = 0.4 is lifted by 2 * sin(0.4 * pi), about 1.9
        // units.
        glm::vec3 w = start + d * t + kUp * a1 * std::sin(phase + w1 * t * glm::pi<float>()) +
                      side * a2 * std::sin(phase + w2 * t * glm::pi<float>());
        // Keeps the four middle points from dipping below the launch height; the start and the
        // target are not clamped.
        w.y = std::max(w.y, position.y);
        path[i] = w;
    }
    path[5] = target;
    return path;
}

float Missle::BlastDamage(float damage, float distance, float radius) {
    if (radius <= 0.f) return damage;  // a point blast: full damage, never 0/0
    // With damage 100 and radius 4, a distance of 2 gives 100 * (1 - 2 / 8) = 75, and a distance
    // of 4 gives 50.
    return damage * (1.f - distance / (2.f * radius));
}

void Missle::OnCreated() { lastPosition = GetTransform()->Position(); }

void Missle::SetTarget(glm::vec3 target) {
    engine::Transform* t = GetTransform();
    // Draws from the engine's global generator and not from BattleRandom, so a generator installed
    // there does not change the path.
    const auto path = BuildPath(t->Position(), t->Forward(), target, engine::Random::Global());
    // Time for the straight distance: 30 units at speed 10 take 3 s. The waving path is longer, so
    // the missile covers it somewhat faster than speed.
    const float duration = speed > 0.f ? glm::distance(path[0], target) / speed : 0.f;
    const engine::Ref<Missle> self(this);
    engine::Tweens::Path(t, std::vector<glm::vec3>(path.begin(), path.end()), duration, kPathResolution)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            // The reference is checked again, since the missile may be gone when the tween
            // completes.
            if (Missle* missle = self.Get()) missle->Explode();
        });
    Extensions::ScaleAppear(t, kAppearDuration);
}

void Missle::OnUpdate() {
    const glm::vec3 position = GetTransform()->Position();
    const glm::vec3 v = position - lastPosition;
    lastPosition = position;
    // Without movement there is no direction to look in, so the last facing is kept.
    if (glm::length(v) > 0.00001f) GetTransform()->LookAt(position + v, kUp);
}

void Missle::Explode() {
    if (engine::GameObject* body = visual.Get()) body->SetActive(false);
    // Only the visual disappears at once; the object stays for the delay, so its position can
    // still be read below.
    engine::Destroy(GetGameObject(), RemoveDelay);
    const glm::vec3 centre = GetTransform()->Position();
    SpawnBlastEffect(explosionVFX.get(), centre, explosionRadius);
    for (Enemies::Enemy* enemy : Enemies::LiveEnemiesWithin(centre, explosionRadius)) {
        const glm::vec3 at = enemy->GetTransform()->Position();
        const float amount = BlastDamage(damage, glm::distance(at, centre), explosionRadius);
        Enemies::DealDamageWithNumber(enemy, amount, at);
    }
    explosionSound.Play();
}

}  // namespace Corvane::Bullets
