// The hero's calls into the other battle types: the card offer, the spawner, the enemies, the
// turrets and the bullets.
#include "Battle/Heroes/HeroController.h"

#include "Battle/Animations/AnimatorIK.h"
#include "Battle/Bullets/Bullet.h"
#include "Battle/Cards/CardConfig.h"
#include "Battle/Cards/CardsManager.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Enemies/EnemyConfig.h"
#include "Battle/Enemies/EnemySpawnController.h"
#include "Battle/Turrets/TurretsController.h"
#include "Foundation/Objects.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Corvane::Heroes {

// Fire calls this for each new bullet, so an upgrade picked later shows from the next volley on.
// Without the explosion upgrade the bullet's own explosion settings are left untouched.
void HeroController::ConfigureBullet(Bullets::Bullet* bullet) const {
    if (!bullet) return;
    bullet->SetDamage(damage);
    bullet->SetPenetrations(bulletsPenetrations);
    if (!isBulletsExplosionEnabled) return;
    bullet->SetIsExplosionEnabled(true);
    bullet->SetExplosionChance(bulletsExplosionChance);
    bullet->SetExplosionRadius(bulletsExplosionRange);
}

void HeroController::AssignToCards() { Cards::CardsManager::AssignHero(this); }
void HeroController::ListenToSpawner() {
    // Looked up once, from OnStarted, so the scheduler must be current by then. Without one, the
    // hero still stops on the stage-end events or its own death.
    if (Enemies::EnemySpawnController* spawner = Enemies::EnemySpawnController::Current())
        spawner->EnemiesDefeated().Add(this, &HeroController::Disable);
}

void HeroController::DisableIK(engine::GameObject* animated) {
    if (!animated) return;
    if (auto* ik = animated->GetComponent<Animations::AnimatorIK>()) ik->SetEnabled(false);
}

int HeroController::EnemyXPBounty(const Enemies::Enemy* enemy) {
    const Enemies::EnemyConfig* config = enemy ? enemy->Config() : nullptr;
    // A kill without a config is worth 0, and OnEnemyDeath still raises the experience event for
    // it.
    return config ? config->XPBounty() : 0;
}

const engine::Transform* HeroController::FrontEnemyTransform() const {
    const engine::Transform* front = nullptr;
    for (const engine::Ref<Enemies::Enemy>& entry : Objects<Enemies::Enemy>::GetList()) {
        const Enemies::Enemy* enemy = entry.Get();
        if (!enemy || enemy->IsDead()) continue;
        const engine::Transform* t = enemy->GetTransform();
        // The strict comparison keeps the first of equals: z values 6, 2, 2 pick the second enemy.
        // Aim asks again on each frame it needs a target and does not store the pointer, since the
        // enemy may be gone by the next.
        if (!front || t->Position().z < front->Position().z) front = t;
    }
    return front;
}
void HeroController::ApplyCard(const Cards::CardConfig& card) {
    using Cards::ECardType;
    switch (card.Type()) {
        // The one kind here that uses both card values: with amount 1 and factor 0.75, one bullet
        // of damage 20 becomes two of 15.
        case ECardType::HeroAddBullet:
            AddBullets(card.IntValue());
            MultiplyDamage(card.FloatValue());
            return;
        case ECardType::HeroBulletsPenetration: AddBulletsPenetration(card.IntValue()); return;
        case ECardType::HeroDamage: MultiplyDamage(card.FloatValue()); return;
        case ECardType::HeroSubBullets: EnableSubBullets(); return;
        case ECardType::HeroExplosionChance: AddBulletsExplosionChance(card.FloatValue()); return;
        case ECardType::HeroExplosionRange: AddBulletsExplosionRange(card.FloatValue()); return;
        default: break;
    }
    // Reached only by kinds without a case above, since each case returns. A new hero card kind
    // needs its own case, or it is handed to the turrets.
    if (Turrets::TurretsController* turrets = Turrets::TurretsController::Current())
        turrets->ApplyCard(card);
    else
        engine::Log::Warning("Hero: no turrets controller in the stage for card kind {}", static_cast<int>(card.Type()));
}

}  // namespace Corvane::Heroes
