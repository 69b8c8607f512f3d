/*
 * Answers each query by walking the enemy registry afresh and skipping entries whose object is
 * gone or whose enemy is dead, so no separate list of the living has to be kept in step.
 */
#include "Battle/Enemies/LiveEnemies.h"

#include "Battle/Enemies/Enemy.h"
#include "Foundation/Objects.h"

#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Corvane::Enemies {

namespace {

Enemy* LiveOrNone(const engine::Ref<Enemy>& ref) {
    Enemy* enemy = ref.Get();
    return enemy && !enemy->IsDead() ? enemy : nullptr;
}

}  // namespace

std::vector<Enemy*> LiveEnemies() {
    const auto& registry = Objects<Enemy>::GetList();
    std::vector<Enemy*> live;
    // The registry size is the upper bound, so the pushes below never reallocate.
    live.reserve(registry.size());
    for (const auto& ref : registry)
        if (Enemy* enemy = LiveOrNone(ref)) live.push_back(enemy);
    return live;
}

bool IsLiveWithin(const Enemy& enemy, glm::vec3 point, float radius) {
    // Height counts too: an enemy at (3, 0, 4) is 5 from the origin, so radius 5 includes it.
    return !enemy.IsDead() && glm::distance(enemy.GetTransform()->Position(), point) <= radius;
}

std::vector<Enemy*> LiveEnemiesWithin(glm::vec3 point, float radius) {
    std::vector<Enemy*> inside;
    for (const auto& ref : Objects<Enemy>::GetList())
        if (Enemy* enemy = ref.Get(); enemy && IsLiveWithin(*enemy, point, radius)) inside.push_back(enemy);
    return inside;
}

Enemy* NearestLiveEnemy() {
    Enemy* nearest = nullptr;
    float nearestZ = 0.f;
    for (const auto& ref : Objects<Enemy>::GetList()) {
        Enemy* enemy = LiveOrNone(ref);
        if (!enemy) continue;
        const float z = enemy->GetTransform()->Position().z;
        // The first live enemy is taken whatever its z, so the starting 0 is never compared.
        if (!nearest || z < nearestZ) nearest = enemy, nearestZ = z;
    }
    return nearest;
}

}  // namespace Corvane::Enemies
