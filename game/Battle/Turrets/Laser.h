#pragma once
// Laser: a beam on for beamDuration s and off for interval s, in a cycle; while it is on, every
// fireRate s it damages every enemy on a ray along its aim. The looped beam sound it plays belongs
// to it and ends with the beam, at a stop and at the turret's destruction.
#include "Audio/AudioID.h"
#include "Battle/Turrets/Turret.h"

#include "engine/routines/Routine.h"

namespace engine {
class AudioSource;
class LineRenderer;
class Transform;
}  // namespace engine

namespace Corvane::Turrets {

class Laser : public Turret {
    ENGINE_TYPE_NAME(Laser)
public:
    static constexpr float RotationSpeed = 8.f;

    void Stop() override;

    bool IsFiring() const { return isFiring; }
    float BeamDuration() const { return beamDuration; }
    float Interval() const { return interval; }
    engine::AudioSource* LoopSoundObject() const { return loopSoundObject.Get(); }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void StartRoutines() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    bool TryApplyCard(const Cards::CardConfig& card) override;

private:
    engine::Routine FireRoutine(engine::Ref<Laser> self);
    engine::Routine DealDamageRoutine(engine::Ref<Laser> self);
    void StartFiring();
    void StopFiring();
    void DealDamage();
    void ReduceCooldown(float divisor);
    void MultiplyDuration(float multiplier) { beamDuration *= multiplier; }

    float beamDuration = 1.f;
    float interval = 1.f;
    float fireRate = 0.2f;
    engine::Ref<engine::LineRenderer> laser;
    std::vector<engine::Ref<engine::Transform>> firePivots;
    std::vector<engine::Ref<engine::Transform>> rotationPivots;
    Audio::AudioID startShotSound;
    Audio::AudioID loopSound;
    Audio::AudioID endShotSound;
    bool isFiring = false;
    engine::Ref<engine::AudioSource> loopSoundObject;
};

}  // namespace Corvane::Turrets
