/*
 * Fires salvos of missiles from the active fire pivot at randomly chosen enemies near the front.
 * The timed routine calls Fire, which narrows the live enemies with TargetPool and hands each
 * missile its target point, damage and explosion radius. Turning toward the nearest enemy happens
 * separately in every update. Cards change the stats that the next salvo reads.
 */
#include "Battle/Turrets/RocketLauncher.h"

#include "Battle/Cards/CardConfig.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Bullets/Missle.h"
#include "Foundation/DesignerNumbers.h"
#include "Foundation/Extensions.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Corvane::Turrets {

void RocketLauncher::BindFields(engine::FieldBinder& b) {
    Turret::BindFields(b);
    engine::Bind(b, "fireRate", fireRate);
    DesignerNumbers::CheckAtLeast(b, "fireRate", fireRate, 0.0, true, "the turret fires every frame");
    engine::Bind(b, "range", range);
    engine::Bind(b, "missleTemplate", missleTemplate);
    engine::Bind(b, "firePivots", firePivots);
    engine::Bind(b, "rotationPivots", rotationPivots);
    engine::Bind(b, "shotVFX", shotVFX);
    engine::Bind(b, "shotSound", shotSound);
}

std::vector<Enemies::Enemy*> RocketLauncher::TargetPool(std::vector<Enemies::Enemy*> liveEnemies) {
    std::stable_sort(liveEnemies.begin(), liveEnemies.end(), [](Enemies::Enemy* a, Enemies::Enemy* b) {
        return a->GetTransform()->Position().z < b->GetTransform()->Position().z;
    });
    // The cast drops the fraction: 5 enemies give 3.3 and so 3, while a single one gives 0.66 and
    // so 0, which falls back to the whole list below. The sort before this puts the smallest z
    // first, so cutting the tail keeps the front.
    const auto front = static_cast<size_t>(static_cast<float>(liveEnemies.size()) * 0.66f);
    if (front == 0) return liveEnemies;
    liveEnemies.resize(front);
    return liveEnemies;
}

void RocketLauncher::StartRoutines() {
    const engine::Ref<RocketLauncher> self(this);
    // The callback holds a Ref and tests it on each call, so it does nothing once the turret is
    // gone. The period is passed by value when the routine starts.
    StartRoutine(FireEvery(fireRate, [self] {
        if (RocketLauncher* turret = self.Get()) turret->Fire();
    }));
}

void RocketLauncher::OnUpdate() { AimAtNearestEnemy(rotationPivots, RotationSpeed); }

bool RocketLauncher::TryApplyCard(const Cards::CardConfig& card) {
    switch (card.Type()) {
        case Cards::ECardType::RocketLauncherDamage: MultiplyDamage(card.FloatValue()); return true;
        case Cards::ECardType::RocketLauncherAddRocket:
            AddBullets(card.IntValue());
            MultiplyDamage(card.FloatValue());
            return true;
        case Cards::ECardType::RocketLauncherRadius: AddExplosionRange(card.FloatValue()); return true;
        default: return false;
    }
}

void RocketLauncher::Fire() {
    const engine::Transform* firePoint = FirePoint(firePivots);
    const std::vector<Enemies::Enemy*> pool = TargetPool(GetEnemies());
    if (!firePoint || pool.empty()) return;
    const glm::vec3 at = firePoint->Position();
    const glm::vec3 forward = firePoint->Forward();
    for (int i = 0; i < bulletsAmount; ++i) {
        // Drawn anew for each missile, so several of a salvo may go for the same enemy.
        Enemies::Enemy* target = Extensions::GetRandom(pool);
        engine::GameObject* go = engine::Instantiate(missleTemplate.get(), at, glm::quat(1.f, 0.f, 0.f, 0.f));
        Bullets::Missle* missle = go ? go->GetComponent<Bullets::Missle>() : nullptr;
        if (!missle) continue;
        go->GetTransform()->LookAt(at + forward);
        // The missile gets the enemy's position at launch, not the enemy itself.
        missle->SetTarget(target->GetTransform()->Position());
        missle->SetDamage(Damage());
        missle->SetExplosionRadius(range);
    }
    PlayShot(shotSound, shotVFX);
}

}  // namespace Corvane::Turrets
