#pragma once
// EnemyConfig: the designer data of one enemy kind (a data asset, e.g. "Configs/Enemies/Walker"):
// its display name, kind, base stats, bounties and the enemy template spawned for it. Read-only
// while the game runs.
#include "Battle/Enemies/EEnemyType.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"

#include <memory>
#include <string>

namespace Corvane::Enemies {

class EnemyConfig : public engine::Asset {
    ENGINE_TYPE_NAME(EnemyConfig)
public:
    const std::string& Title() const { return title; }
    EEnemyType Type() const { return type; }
    float Health() const { return health; }
    float Damage() const { return damage; }
    float FireRate() const { return fireRate; }
    float AttackRange() const { return attackRange; }
    float MovementSpeed() const { return movementSpeed; }
    int XPBounty() const { return xpBounty; }
    int ProfileXPBounty() const { return profileXPBounty; }
    // The template of an object holding an Enemy component.
    const std::shared_ptr<engine::Template>& Template() const { return templ; }

    void BindFields(engine::FieldBinder& b) override;

private:
    std::string title;
    EEnemyType type = EEnemyType::Normal;  // JSON key "enemyType"
    float health = 0.f;
    float damage = 0.f;
    float fireRate = 1.f;
    float attackRange = 0.f;
    float movementSpeed = 0.f;
    int xpBounty = 0;
    int profileXPBounty = 0;
    std::shared_ptr<engine::Template> templ;  // JSON key "template"
};

}  // namespace Corvane::Enemies
