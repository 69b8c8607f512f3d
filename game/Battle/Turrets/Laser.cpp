/*
 * Runs two independent loops: one switches the beam on and off, the other ticks at the damage rate
 * and hits only while isFiring is set. That flag also freezes the aim, so the line drawn at the
 * start of a shot keeps matching the turret. StartFiring and StopFiring are the two places that
 * change it, together with the line and the sounds.
 */
#include "Battle/Turrets/Laser.h"

#include "Battle/Enemies/DamageNumbers.h"
#include "Battle/Cards/CardConfig.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/BattleGlobal.h"
#include "Foundation/DesignerNumbers.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

namespace Corvane::Turrets {

namespace {
// Shared by the drawn line and the damage ray, so that what the player sees and what gets hit
// reach equally far.
constexpr float kBeamLength = 100.f;
// The looped beam sound plays only while the game runs above this time scale.
constexpr float kAudibleTimeScale = 0.1f;
}  // namespace

void Laser::BindFields(engine::FieldBinder& b) {
    Turret::BindFields(b);
    engine::Bind(b, "beamDuration", beamDuration);
    engine::Bind(b, "interval", interval);
    // The seconds between two damage ticks, not between two shots; interval and beamDuration set
    // the shots.
    engine::Bind(b, "fireRate", fireRate);
    DesignerNumbers::CheckAtLeast(b, "beamDuration", beamDuration, 0.0, false, "the beam lasts one frame");
    DesignerNumbers::CheckAtLeast(b, "interval", interval, 0.0, false, "the pause lasts one frame");
    DesignerNumbers::CheckAtLeast(b, "fireRate", fireRate, 0.0, true, "the beam deals damage every frame");
    engine::Bind(b, "laser", laser);
    engine::Bind(b, "firePivots", firePivots);
    engine::Bind(b, "rotationPivots", rotationPivots);
    engine::Bind(b, "startShotSound", startShotSound);
    engine::Bind(b, "loopSound", loopSound);
    engine::Bind(b, "endShotSound", endShotSound);
}

void Laser::OnCreated() {
    Turret::OnCreated();
    // The first shot comes only after a full interval, so a line enabled in the template would
    // otherwise show before it.
    if (engine::LineRenderer* beam = laser.Get()) beam->SetEnabled(false);
}

void Laser::StartRoutines() {
    StartRoutine(FireRoutine(engine::Ref<Laser>(this)));
    StartRoutine(DealDamageRoutine(engine::Ref<Laser>(this)));
}

void Laser::OnUpdate() {
    // Turning is allowed only between shots, because StartFiring sets the line's end points once
    // and nothing moves them afterwards.
    if (!isFiring) {
        AimAtNearestEnemy(rotationPivots, RotationSpeed);
        return;
    }
    // Set again each frame, so the loop falls silent when the game is paused or nearly so and
    // returns once time runs on.
    if (engine::AudioSource* source = loopSoundObject.Get())
        source->SetEnabled(engine::Time::TimeScale() > kAudibleTimeScale);
}

// The looped sound lives on a game object of its own, which has to be destroyed explicitly. Unlike
// StopFiring this plays no end sound.
void Laser::OnDestroyed() {
    if (engine::AudioSource* source = loopSoundObject.Get()) engine::Destroy(source->GetGameObject());
    loopSoundObject = nullptr;
}

void Laser::Stop() {
    Turret::Stop();
    // Turning the beam off cannot be left to the fire loop once the turret is stopped. The test
    // keeps the end sound from playing when no beam was on.
    if (isFiring) StopFiring();
}

// A divisor of 0 or less (bad card data) would stop the turret for good; it is refused.
void Laser::ReduceCooldown(float divisor) {
    if (divisor <= 0.f) {
        engine::Log::Warning("Laser: a cooldown card with a divisor of {} is ignored", divisor);
        return;
    }
    // A divisor of 2 turns a pause of 1 s into 0.5 s, and a second such card into 0.25 s; one
    // below 1 would lengthen it.
    interval /= divisor;
}

bool Laser::TryApplyCard(const Cards::CardConfig& card) {
    switch (card.Type()) {
        case Cards::ECardType::LaserReduceCooldown: ReduceCooldown(card.FloatValue()); return true;
        case Cards::ECardType::LaserDuration: MultiplyDuration(card.FloatValue()); return true;
        case Cards::ECardType::LaserDamage: MultiplyDamage(card.FloatValue()); return true;
        default: return false;
    }
}

// Starts with the pause and then alternates. Both durations are read anew for each wait, so a card
// takes effect from the next wait and not in the one under way.
engine::Routine Laser::FireRoutine(engine::Ref<Laser> self) {
    while (self) {
        co_await engine::WaitSeconds(interval);
        // Either wait can outlive the turret, so the reference is tested after each one before the
        // turret is touched.
        if (!self) co_return;
        self->StartFiring();
        co_await engine::WaitSeconds(beamDuration);
        if (!self) co_return;
        self->StopFiring();
    }
}

// The ticks keep their own rhythm and do not restart with the beam, so the first hit can come up
// to one fireRate after it appears. At the default 1 s beam and 0.2 s rate, a shot deals about
// five ticks.
engine::Routine Laser::DealDamageRoutine(engine::Ref<Laser> self) {
    while (self) {
        co_await engine::WaitSeconds(fireRate);
        if (self && self->isFiring) self->DealDamage();
    }
}

void Laser::StartFiring() {
    isFiring = true;
    // Without an active pivot no line is drawn, but the shot still counts as firing and its sounds
    // play.
    if (const engine::Transform* firePoint = FirePoint(firePivots)) {
        if (engine::LineRenderer* beam = laser.Get()) {
            beam->SetPositions({firePoint->Position(), firePoint->Position() + kBeamLength * firePoint->Forward()});
            beam->SetEnabled(true);
        }
    }
    startShotSound.Play();
    // Kept so that OnUpdate can mute the loop and the end of the shot can destroy it.
    loopSoundObject = loopSound.Play();
}

void Laser::StopFiring() {
    isFiring = false;
    if (engine::LineRenderer* beam = laser.Get()) beam->SetEnabled(false);
    endShotSound.Play();
    if (engine::AudioSource* source = loopSoundObject.Get()) engine::Destroy(source->GetGameObject());
    loopSoundObject = nullptr;
}

void Laser::DealDamage() {
    const engine::Transform* firePoint = FirePoint(firePivots);
    if (!firePoint) return;
    const glm::vec3 p = firePoint->Position();
    const glm::vec3 forward = firePoint->Forward();
    // Normalizing a direction of almost no length would divide by about zero, so such a tick is
    // dropped.
    if (glm::dot(forward, forward) < 1e-12f) return;
    // Without the general parameters the mask has every bit set and the ray meets all layers; the
    // Enemy lookup below then sorts out the rest.
    const int mask = Global::GeneralParameters() ? Global::GeneralParameters()->EnemiesLayer() : ~0;
    // The ray runs at the common shot height, whatever the height of the pivot the line is drawn
    // from.
    const auto hits = engine::Physics::RaycastAll(glm::vec3(p.x, ShotHeight, p.z), glm::normalize(forward),
                                                  kBeamLength, mask);
    // The beam pierces: each hit takes the full damage, with no loss for enemies further back, and
    // an enemy returned through two colliders would take it twice.
    for (const engine::RaycastHit& hit : hits) {
        engine::Collider* collider = hit.collider.Get();
        Enemies::Enemy* enemy = collider ? collider->GetGameObject()->GetComponent<Enemies::Enemy>() : nullptr;
        if (!enemy) continue;
        Enemies::DealDamageWithNumber(enemy, Damage(), hit.point);
    }
}

}  // namespace Corvane::Turrets
