/*
 * Carries a slowing field to its target, then runs its slowdown and its damage side by side. The
 * tween started in SetTarget ends in Plant, which starts the damage routine, schedules the
 * shrinking and lets OnUpdate begin to slow enemies. The shrink's completion calls Destroy, which
 * lifts the slowdown before the object goes. Range and duration are used in Plant, so they must be
 * set before the field lands.
 */
#include "Battle/Bullets/SlowDownField.h"

#include "Battle/Enemies/DamageNumbers.h"
#include "Battle/Enemies/EEnemyType.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Enemies/EnemyConfig.h"
#include "Battle/Enemies/LiveEnemies.h"
#include "Foundation/DesignerNumbers.h"
#include "Foundation/Extensions.h"
#include "Foundation/Objects.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Corvane::Bullets {

namespace {
constexpr float kAppearDuration = 0.25f;
constexpr float kFieldAppearDuration = 0.5f;
constexpr float kShrinkDuration = 0.25f;
}  // namespace

void SlowDownField::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "fireRate", fireRate);
    DesignerNumbers::CheckAtLeast(b, "fireRate", fireRate, 0.0, true, "the field deals damage every frame");
    engine::Bind(b, "speed", speed);
    engine::Bind(b, "flyVFX", flyVFX);
    engine::Bind(b, "fieldVFX", fieldVFX);
}

void SlowDownField::OnCreated() { Extensions::ScaleAppear(GetTransform(), kAppearDuration); }

void SlowDownField::SetTarget(glm::vec3 position) {
    engine::Transform* t = GetTransform();
    // 20 units at speed 10 take 2 s; a speed of 0 or less gives a flight time of 0 instead of a
    // division by zero.
    const float flight = speed > 0.f ? glm::distance(position, t->Position()) / speed : 0.f;
    const engine::Ref<SlowDownField> self(this);
    engine::Tweens::Move(t, position, flight).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (SlowDownField* field = self.Get()) field->Plant();
    });
}

void SlowDownField::Plant() {
    if (engine::GameObject* fly = flyVFX.Get()) fly->SetActive(false);
    const engine::Ref<SlowDownField> self(this);
    // Started at landing with the field's duration as its delay, so time spent flying does not
    // shorten the effect.
    Extensions::ScaleDisappear(
        GetTransform(), kShrinkDuration, false,
        [self] {
            if (SlowDownField* field = self.Get()) field->Destroy();
        },
        duration);
    if (engine::Transform* area = fieldVFX.Get()) {
        area->GetGameObject()->SetActive(true);
        // The area is sized before its appear animation starts; a range of 4 gives it a scale of 4
        // on each axis.
        area->SetLocalScale(glm::vec3(range));
        Extensions::ScaleAppear(area, kFieldAppearDuration);
    }
    // Until this is set OnUpdate returns early, so enemies passed in flight are not slowed.
    isPlanted = true;
    StartRoutine(DealDamageRoutine(self));
}

void SlowDownField::OnUpdate() {
    if (!isPlanted) return;
    const glm::vec3 centre = GetTransform()->Position();
    // Every registered enemy, dead ones too, so one that died inside is released as well. A change
    // of speed moves nobody, so each enemy's place is read as its turn comes.
    const auto& registry = Objects<Enemies::Enemy>::GetList();
    for (size_t i = 0; i < registry.size(); ++i) {
        Enemies::Enemy* enemy = registry[i].Get();
        if (!enemy) continue;
        // An enemy without a config counts as outside. The damage routine has no such type test,
        // so enemies of other types are hurt but not slowed.
        const bool in = enemy->Config() && enemy->Config()->Type() == Enemies::EEnemyType::Normal &&
                        Enemies::IsLiveWithin(*enemy, centre, range);
        // Told each frame for enemies inside and outside alike, so one that walks out is released
        // on the next update. Passing this lets the enemy tell overlapping fields apart.
        enemy->SetSlowDown(this, in, movementSpeedMultiplier);
    }
}

// The reference is taken by value, so the coroutine keeps its own copy across its waits.
engine::Routine SlowDownField::DealDamageRoutine(engine::Ref<SlowDownField> self) {
    while (self) {
        // The wait comes first: with a fireRate of 0.5 the first damage falls half a second after
        // planting.
        co_await engine::WaitSeconds(fireRate);
        // The field may have been destroyed during the wait, so it is checked before its members
        // are read.
        if (!self) co_return;
        for (Enemies::Enemy* enemy : Enemies::LiveEnemiesWithin(self->GetTransform()->Position(), self->range)) {
            Enemies::DealDamageWithNumber(enemy, self->damage, enemy->GetTransform()->Position());
        }
    }
}

void SlowDownField::Destroy() {
    // Must come before the object is destroyed: afterwards OnUpdate no longer runs to release the
    // enemies still inside.
    for (const auto& ref : Objects<Enemies::Enemy>::GetList())
        if (Enemies::Enemy* enemy = ref.Get(); enemy && !enemy->IsDead())
            enemy->SetSlowDown(this, false, movementSpeedMultiplier);
    engine::Destroy(GetGameObject());
}

}  // namespace Corvane::Bullets
