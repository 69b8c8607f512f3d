#pragma once
// LiveEnemies: the targets of the turrets and projectiles: registered enemies whose object still
// exists and that are not dead, in registry order. The lists are copies, so damage dealt while
// walking one (deaths, new spawns) never changes it underway.
#include <glm/vec3.hpp>

#include <vector>

namespace Corvane::Enemies {

class Enemy;

std::vector<Enemy*> LiveEnemies();
// Those whose position lies within `radius` of `point` (a distance equal to the radius counts).
std::vector<Enemy*> LiveEnemiesWithin(glm::vec3 point, float radius);
// Whether a registered enemy would be in LiveEnemiesWithin(point, radius).
bool IsLiveWithin(const Enemy& enemy, glm::vec3 point, float radius);
// The live enemy nearest the hero line (the smallest z; of equals, the first in registry order),
// or none. It only reads, so it walks the registry without a copy.
Enemy* NearestLiveEnemy();

}  // namespace Corvane::Enemies
