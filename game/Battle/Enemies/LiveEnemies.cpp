#include "Battle/Enemies/LiveEnemies.h"

#include "Battle/Enemies/Enemy.h"
#include "Foundation/Objects.h"

#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Corvane::Enemies {

std::vector<Enemy*> LiveEnemies() {
    std::vector<Enemy*> live;
    for (const auto& ref : Objects<Enemy>::GetList())
        if (Enemy* enemy = ref.Get(); enemy && !enemy->IsDead()) live.push_back(enemy);
    return live;
}

std::vector<Enemy*> LiveEnemiesWithin(glm::vec3 point, float radius) {
    std::vector<Enemy*> inside;
    for (Enemy* enemy : LiveEnemies())
        if (glm::distance(enemy->GetTransform()->Position(), point) <= radius) inside.push_back(enemy);
    return inside;
}

}  // namespace Corvane::Enemies
