// The hero's calls into the other battle types: the card offer, the spawner, the enemies, the
// turrets and the bullets.
#include "Battle/HeroController.h"

namespace Corvane::Heroes {

void HeroController::AssignToCards() {}
void HeroController::ListenToSpawner() {}
void HeroController::ConfigureBullet(Bullets::Bullet*) const {}
void HeroController::DisableIK(engine::GameObject*) {}
int HeroController::EnemyXPBounty(const Enemies::Enemy*) { return 0; }
const engine::Transform* HeroController::FrontEnemyTransform() const { return nullptr; }
void HeroController::ApplyCard(const Cards::CardConfig&) {}

}  // namespace Corvane::Heroes
