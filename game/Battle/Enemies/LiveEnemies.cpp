#include "Battle/Enemies/LiveEnemies.h"

#include "Battle/Enemies/Enemy.h"
#include "Foundation/Objects.h"

#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Corvane::Bullets {

std::vector<Enemies::Enemy*> LiveEnemies() {
    std::vector<Enemies::Enemy*> live;
    for (const auto& ref : Objects<Enemies::Enemy>::GetList())
        if (Enemies::Enemy* enemy = ref.Get(); enemy && !enemy->IsDead()) live.push_back(enemy);
    return live;
}

std::vector<Enemies::Enemy*> LiveEnemiesWithin(glm::vec3 point, float radius) {
    std::vector<Enemies::Enemy*> inside;
    for (Enemies::Enemy* enemy : LiveEnemies())
        if (glm::distance(enemy->GetTransform()->Position(), point) <= radius) inside.push_back(enemy);
    return inside;
}

}  // namespace Corvane::Bullets
