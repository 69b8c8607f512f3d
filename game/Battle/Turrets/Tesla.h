#pragma once
// Tesla: whenever ready, strikes a chain of up to `targets` live enemies, each link at most `range`
// long (the first from the turret itself), shows the lightning for 0.25 s and rests `cooldown` s.
#include "Audio/AudioID.h"
#include "Battle/Turrets/Turret.h"
#include "Progression/SaturatingMath.h"

#include "engine/routines/Routine.h"

#include <glm/vec3.hpp>

class LighteningScript;

namespace engine {
class Transform;
}

namespace Corvane::Turrets {

class Tesla : public Turret {
    ENGINE_TYPE_NAME(Tesla)
public:
    // Also hides a lightning still shown, whose routine ends here.
    void Stop() override;

    bool CanFire() const { return canFire; }
    int Targets() const { return targets; }
    float Cooldown() const { return cooldown; }
    // The chain struck from `origin`: nearest first, no enemy twice, each link within range.
    static std::vector<Enemies::Enemy*> BuildChain(glm::vec3 origin, int targets, float range,
                                                   const std::vector<Enemies::Enemy*>& liveEnemies);

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    bool TryApplyCard(const Cards::CardConfig& card) override;

private:
    engine::Routine ReleaseFire(engine::Ref<Tesla> self);
    engine::Routine Fire(engine::Ref<Tesla> self, std::vector<engine::Ref<engine::Transform>> chain);
    void ReduceCooldown(float divisor);
    void AddTargets(int amount) { targets = SaturatingAdd(targets, amount); }

    float range = 4.f;
    float cooldown = 1.f;
    std::vector<engine::Ref<engine::Transform>> firePivots;
    Audio::AudioID shotSound;
    engine::Ref<LighteningScript> lightning;
    bool canFire = true;
    int targets = 2;
};

}  // namespace Corvane::Turrets
