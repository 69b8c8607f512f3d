#pragma once
// HeroController: the player's fighter at the near end of the lane, one per stage scene
// (Current, never cleared: the next stage's hero replaces it). It owns the hero's stats (health,
// damage and bullet upgrades from the picked cards), the in-stage experience and level, the volley
// routine that fires its guns in turn, and the per-frame sideways movement under the player's drag
// and the aiming at the front enemy (late in each frame). It stops on the stage end or when all
// enemies are defeated, and raises Death once when its health runs out.
#include "Audio/AudioID.h"

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
class Template;
}  // namespace engine

namespace Corvane {
class HeroParameters;
}
namespace Corvane::Cards {
class CardConfig;
}
namespace Corvane::Enemies {
class Enemy;
}
namespace Corvane::Bullets {
class Bullet;
}

namespace Corvane::Heroes {

class HeroGun;

class HeroController : public engine::Component {
    ENGINE_TYPE_NAME(HeroController)
public:
    static constexpr float GunsRotationSpeed = 5.f;
    static constexpr float FirstVolleyDelay = 3.f;

    static HeroController* Current();

    float MaxHealth() const { return maxHealth; }
    float Health() const { return health; }
    bool IsDead() const { return isDead; }
    bool IsActive() const { return isActive; }
    int Level() const { return level; }
    int XP() const { return xp; }
    float Damage() const { return damage; }
    int BulletsAmount() const { return bulletsAmount; }
    int BulletsPenetrations() const { return bulletsPenetrations; }
    bool IsSubBulletsEnabled() const { return isSubBulletsEnabled; }
    bool IsBulletsExplosionEnabled() const { return isBulletsExplosionEnabled; }
    float BulletsExplosionChance() const { return bulletsExplosionChance; }
    float BulletsExplosionRange() const { return bulletsExplosionRange; }
    int CurrentGunIndex() const { return currentGunIndex; }
    const glm::vec3& TargetPosition() const { return targetPosition; }

    void DealDamage(float damage);
    void ApplyCard(const Cards::CardConfig& card);
    void AddXP(int value);
    // Raises a level without touching the experience (nothing in the game calls it).
    void LevelUp();
    // Stops the volleys, the movement and the aiming, like the stage-end handlers.
    void OnLevelEnded(bool success);
    // One volley from the gun in turn; returns its configured bullets.
    std::vector<Bullets::Bullet*> Fire();

    void AddBullets(int amount);
    void AddBulletsPenetration(int amount);
    void MultiplyDamage(float factor);
    void EnableSubBullets();
    void AddBulletsExplosionChance(float chance);
    void AddBulletsExplosionRange(float factor);

    engine::Event<> LevelIncreased;
    engine::Event<> Death;

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateUpdate() override;

private:
    engine::Routine FireRoutine();
    void Disable();
    void Die();
    void Move();
    void Aim();
    // Calls into the other battle types (HeroControllerLinks.cpp).
    void AssignToCards();
    void ListenToSpawner();
    void ConfigureBullet(Bullets::Bullet* bullet) const;
    static void DisableIK(engine::GameObject* animated);
    static int EnemyXPBounty(const Enemies::Enemy* enemy);
    // The live enemy with the smallest world z (the first in registry order among equals), or none.
    const engine::Transform* FrontEnemyTransform() const;
    void OnEnemyDeath(Enemies::Enemy* enemy, bool rewarded);
    void OnLevelCompleted(int level);
    void OnLevelFailed(int level);

    float inputSensitivity = 1.f;
    float movementSpeed = 1.f;
    float lateralLimit = 2.5f;
    float movementSpeedSmoothSpeed = 10.f;
    engine::Ref<engine::Animator> animationController;
    std::vector<engine::Ref<HeroGun>> guns;
    std::shared_ptr<engine::Template> bulletTemplate;
    Audio::AudioID shotSound;

    HeroParameters* parameters = nullptr;
    glm::vec3 targetPosition{0.f};
    int currentGunIndex = 0;
    int xp = 0;
    int level = 1;
    float maxHealth = 0.f;
    float health = 0.f;
    bool isDead = false;
    float damage = 0.f;
    int bulletsPenetrations = 1;
    int bulletsAmount = 1;
    bool isSubBulletsEnabled = false;
    bool isBulletsExplosionEnabled = false;
    float bulletsExplosionChance = 0.f;
    float bulletsExplosionRange = 0.f;
    bool isActive = true;
    // The volley routine starts with the first activation, right after creation (a routine needs an
    // active component).
    bool volleysStarted = false;
};

}  // namespace Corvane::Heroes
