#pragma once
// HeroGun: one of the hero's guns. Fire() creates a centred row of bullets at its fire pivot (at
// shot height), launches them along the pivot's flat forward, optionally adds two side bullets
// turned by -/+ SubBulletsAngle, and plays the shot effect and the recoil tweens found under
// fireTweensRoot at creation. The caller configures the returned bullets in the same frame.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Template;
class Transform;
class TweenAnimation;
}  // namespace engine

namespace Corvane::Bullets {
class Bullet;
}

namespace Corvane::Heroes {

class HeroGun : public engine::Component {
    ENGINE_TYPE_NAME(HeroGun)
public:
    static constexpr float BulletSpacing = 0.1f;
    static constexpr float SubBulletsAngle = 5.f;  // degrees
    static constexpr float ShotHeight = 0.625f;

    // Returns amount bullets (plus two side bullets when useSubBullets), in row order; a template
    // that yields no Bullet leaves its entry empty.
    std::vector<Bullets::Bullet*> Fire(const std::shared_ptr<engine::Template>& bulletTemplate, int amount,
                                       bool useSubBullets);

    // The lateral offset of bullet i in a row of n, centred on the pivot.
    static float RowOffset(int i, int n);

    engine::Transform* FirePivot() const;

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    Bullets::Bullet* Spawn(const std::shared_ptr<engine::Template>& bulletTemplate, glm::vec3 position,
                           glm::vec3 direction);
    // The projectile side of a shot: the Bullet on a new object, launched along direction.
    static Bullets::Bullet* LaunchBullet(engine::GameObject* object, glm::vec3 direction);
    static void MarkSubBullet(Bullets::Bullet* bullet);

    engine::Ref<engine::Transform> firePivot;
    engine::Ref<engine::ParticleSystem> shotVFX;
    engine::Ref<engine::GameObject> fireTweensRoot;
    std::vector<engine::Ref<engine::TweenAnimation>> fireTweens;
};

}  // namespace Corvane::Heroes
