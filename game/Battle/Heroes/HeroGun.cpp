/*
 * Turns one volley request into launched bullets. Fire works out a single origin, sideways axis
 * and flat forward for the whole volley, then sends each bullet through Spawn, which instantiates
 * the template and hands the new object to LaunchBullet. A failed step comes back as a null
 * pointer in that bullet's slot, so the other positions in the result do not shift. The tween list
 * is filled in OnCreated from fireTweensRoot, so that field has to be bound by then.
 */
#include "Battle/Heroes/HeroGun.h"

#include "Battle/Bullets/Bullet.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Corvane::Heroes {

namespace {

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.f, v.z}; }

// Dividing by a length near zero would give infinite or NaN components, so such a vector comes
// back as zero. A pivot pointing straight up or down leads here, because its flat forward
// vanishes.
glm::vec3 SafeNormalize(glm::vec3 v) {
    const float length = glm::length(v);
    return length < 0.00001f ? glm::vec3(0.f) : v / length;
}

glm::vec3 TurnAboutUp(glm::vec3 v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f)) * v;
}

}  // namespace

void HeroGun::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "firePivot", firePivot);
    engine::Bind(b, "shotVFX", shotVFX);
    engine::Bind(b, "fireTweensRoot", fireTweensRoot);
}

void HeroGun::OnCreated() {
    fireTweens.clear();
    if (engine::GameObject* root = fireTweensRoot.Get())
        for (engine::TweenAnimation* tween : root->GetComponentsInChildren<engine::TweenAnimation>(false))
            fireTweens.emplace_back(tween);
}

// Without a bound pivot the gun's own transform serves as the muzzle.
engine::Transform* HeroGun::FirePivot() const { return firePivot ? firePivot.Get() : GetTransform(); }

float HeroGun::RowOffset(int i, int n) {
    // Subtracting half the row's width centres it: three bullets sit at -0.1, 0 and 0.1, two at
    // -0.05 and 0.05.
    return static_cast<float>(i) * BulletSpacing - static_cast<float>(n - 1) * BulletSpacing * 0.5f;
}

Bullets::Bullet* HeroGun::LaunchBullet(engine::GameObject* object, glm::vec3 direction) {
    Bullets::Bullet* bullet = object ? object->GetComponent<Bullets::Bullet>() : nullptr;
    if (!bullet) {
        engine::Log::Once(engine::LogLevel::Warning, "Hero gun: the bullet template has no Bullet");
        return nullptr;
    }
    bullet->Launch(direction);
    return bullet;
}

void HeroGun::MarkSubBullet(Bullets::Bullet* bullet) {
    if (bullet) bullet->SetIsSubbulet(true);
}

Bullets::Bullet* HeroGun::Spawn(const std::shared_ptr<engine::Template>& bulletTemplate, glm::vec3 position,
                                glm::vec3 direction) {
    if (!bulletTemplate) return nullptr;
    // The quaternion's first argument is w, so the object starts unrotated and its heading comes
    // from Launch alone.
    engine::GameObject* object = engine::Instantiate(bulletTemplate.get(), position, glm::quat(1.f, 0.f, 0.f, 0.f));
    return LaunchBullet(object, direction);
}

std::vector<Bullets::Bullet*> HeroGun::Fire(const std::shared_ptr<engine::Template>& bulletTemplate, int amount,
                                            bool useSubBullets) {
    // A negative amount counts as 0; cast to size_t it would ask for an enormous vector.
    const int n = amount > 0 ? amount : 0;
    std::vector<Bullets::Bullet*> bullets(static_cast<size_t>(useSubBullets ? n + 2 : n), nullptr);
    engine::Transform* pivot = FirePivot();
    glm::vec3 origin = pivot->Position();
    origin.y = ShotHeight;
    const glm::vec3 right = pivot->Right();
    const glm::vec3 forward = Flat(pivot->Forward());

    for (int i = 0; i < n; ++i) bullets[static_cast<size_t>(i)] = Spawn(bulletTemplate, origin + RowOffset(i, n) * right, forward);

    if (useSubBullets) {
        const float angles[2] = {-SubBulletsAngle, SubBulletsAngle};
        for (int k = 0; k < 2; ++k) {
            Bullets::Bullet* side = Spawn(bulletTemplate, origin, SafeNormalize(TurnAboutUp(forward, angles[k])));
            MarkSubBullet(side);
            // Side bullets follow the row: with n = 3 they take slots 3 and 4.
            bullets[static_cast<size_t>(n + k)] = side;
        }
    }

    if (engine::ParticleSystem* vfx = shotVFX.Get()) vfx->Play();
    for (const engine::Ref<engine::TweenAnimation>& tween : fireTweens) {
        if (!tween) continue;
        // Volleys can come faster than the recoil ends, so a tween is completed before it is
        // restarted.
        tween->Complete();
        tween->Restart();
        tween->Play();
    }
    return bullets;
}

}  // namespace Corvane::Heroes
