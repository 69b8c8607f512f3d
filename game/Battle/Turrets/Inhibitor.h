#pragma once
// Inhibitor: every fireRate s (the first throw after half of that) throws a slowing field at the
// front enemy; nothing is thrown while no enemy lives.
#include "Audio/AudioID.h"
#include "Battle/Turrets/Turret.h"

#include "engine/assets/Template.h"
#include "engine/routines/Routine.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Corvane::Turrets {

class Inhibitor : public Turret {
    ENGINE_TYPE_NAME(Inhibitor)
public:
    static constexpr float RotationSpeed = 8.f;

    float FieldDuration() const { return fieldDuration; }
    float FieldRange() const { return fieldRange; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void StartRoutines() override;
    void OnUpdate() override;
    bool TryApplyCard(const Cards::CardConfig& card) override;

private:
    engine::Routine FireRoutine(engine::Ref<Inhibitor> self);
    void Fire();
    void MultiplyFieldRange(float multiplier) { fieldRange *= multiplier; }
    void MultiplyFieldDuration(float multiplier) { fieldDuration *= multiplier; }

    float fieldDuration = 1.f;
    float fieldRange = 1.f;
    float fireRate = 1.f;
    float movementSpeedMultiplier = 0.5f;
    std::shared_ptr<engine::Template> slowDownFieldTemplate;
    std::vector<engine::Ref<engine::Transform>> firePivots;
    std::vector<engine::Ref<engine::Transform>> rotationPivots;
    Audio::AudioID shotSound;
    std::vector<engine::Ref<engine::ParticleSystem>> shotVFX;
};

}  // namespace Corvane::Turrets
