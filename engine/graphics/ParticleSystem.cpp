/*
 * Connects a ParticleSimulator to an object: the bound fields are turned into simulator settings
 * at creation, each update moves the emitter with the transform and steps it, and each camera pass
 * receives its particles. The bound fields stay apart from the live settings, so later changes to
 * the latter do not alter them.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Random.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Burst::Bind(FieldBinder& b) {
    // The qualifier is needed because the member Bind hides the free function of the same name.
    engine::Bind(b, "time", time);
    engine::Bind(b, "count", count);
}

void ParticleSystem::OnCreated() {
    ParticleSettings settings = fields_;
    for (const Burst& burst : bursts_) settings.bursts.push_back({burst.time, burst.count});
    settings.texture = Graphics::LoadTexture(texture_);
    // Seeding from the global generator gives each system its own random sequence.
    simulator_ = ParticleSimulator(settings, Random::Global().NextU32());
}

void ParticleSystem::OnActivated() {
    RenderComponent::OnActivated();
    if (playOnAwake_) Play();
}

void ParticleSystem::Play() {
    // Places the emitter before it starts, so that it does not begin from an outdated position.
    Follow();
    simulator_.Play();
    played_ = true;
}

void ParticleSystem::Stop() { simulator_.Stop(); }

void ParticleSystem::Follow() {
    const Transform* t = GetTransform();
    simulator_.SetOrigin(t->Position());
    // Rotates the bound direction afresh each time; rotating the live one would add up turns frame
    // after frame. It also overwrites a direction set through Settings().
    simulator_.Settings().direction = t->Rotation() * fields_.direction;
}

void ParticleSystem::OnUpdate() {
    Follow();
    simulator_.Step(Time::DeltaTime());
    // Without played_, a system that has not started yet would count as finished and destroy its
    // object. Clearing it makes the request happen once per play.
    if (played_ && stopAction_ == ParticleStopAction::Destroy && !simulator_.IsAlive()) {
        played_ = false;
        Destroy(GetGameObject());
    }
}

void ParticleSystem::AppendTo(CameraPass& pass) const { simulator_.AppendTo(pass); }

void ParticleSystem::BindFields(FieldBinder& b) {
    Bind(b, "duration", fields_.duration);
    Bind(b, "looping", fields_.looping);
    Bind(b, "playOnAwake", playOnAwake_);
    Bind(b, "emissionRate", fields_.emissionRate);
    Bind(b, "bursts", bursts_);
    Bind(b, "lifetime", fields_.lifetime);
    Bind(b, "startSpeed", fields_.startSpeed);
    Bind(b, "startSize", fields_.startSize);
    Bind(b, "endSizeFactor", fields_.endSizeFactor);
    Bind(b, "startColor", fields_.startColor);
    Bind(b, "endColor", fields_.endColor);
    Bind(b, "gravity", fields_.gravity);
    Bind(b, "direction", fields_.direction);
    Bind(b, "spreadAngle", fields_.spreadAngle);
    Bind(b, "maxParticles", fields_.maxParticles);
    Bind(b, "texture", texture_);
    Bind(b, "stopAction", stopAction_);
}

}  // namespace engine
