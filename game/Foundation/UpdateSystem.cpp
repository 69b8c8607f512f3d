/*
 * Keeps one container of updatable objects per layer and lets the engine's callbacks and an
 * end-of-frame routine drive them. The static calls go to the live instance and only queue their
 * request there; it takes effect when Run next updates that layer's container. An object must
 * therefore register after OnCreated has set the instance, since earlier requests are dropped.
 */
#include "Foundation/UpdateSystem.h"

#include "Foundation/FoundationState.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Corvane {

void UpdateSystem::AddToUpdate(IUpdatable* object, UpdateLayer mask) {
    UpdateSystem* system = Instance();
    if (!system) return;
    for (UpdateLayer layer : kUpdateLayers) {
        // True when the layer's bit lies in the mask: with Frame | LateFrame (5), layers 1 and 4
        // leave 0 and match, while 2 and 8 remain and are skipped.
        if ((static_cast<int>(layer) & ~static_cast<int>(mask)) == 0) system->updatableContainers.at(layer).Add(object);
    }
}

void UpdateSystem::RemoveFromUpdate(IUpdatable* object, UpdateLayer mask) {
    UpdateSystem* system = Instance();
    if (!system) return;
    for (UpdateLayer layer : kUpdateLayers) {
        if ((static_cast<int>(layer) & ~static_cast<int>(mask)) == 0) system->updatableContainers.at(layer).Remove(object);
    }
}

const UpdatableContainer* UpdateSystem::Container(UpdateLayer layer) const {
    auto it = updatableContainers.find(layer);
    return it == updatableContainers.end() ? nullptr : &it->second;
}

void UpdateSystem::OnCreated() {
    // A duplicate returns before it builds its containers, so Run finds nothing to drive on it.
    if (instance && instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    AddStateReset(&instance, [] { instance.Reset(); });
    instance = this;
    if (!GetTransform()->Parent()) engine::DontDestroyOnLoad(GetGameObject());
    for (UpdateLayer layer : kUpdateLayers) updatableContainers.emplace(layer, UpdatableContainer(layer));
}

void UpdateSystem::OnActivated() {
    // Only the live instance starts the loop, so a duplicate never runs an end-of-frame pass.
    if (instance.Get() == this) StartRoutine(EndOfFrameRoutine());
}

void UpdateSystem::OnUpdate() { Run(UpdateLayer::Frame, engine::Time::DeltaTime()); }
void UpdateSystem::OnLateUpdate() { Run(UpdateLayer::LateFrame, engine::Time::DeltaTime()); }
void UpdateSystem::OnPhysicsStep() { Run(UpdateLayer::PhysicsStep, engine::Time::FixedDeltaTime()); }

void UpdateSystem::Run(UpdateLayer layer, float deltaTime) {
    auto it = updatableContainers.find(layer);
    if (it != updatableContainers.end()) it->second.Update(deltaTime);
}

engine::Routine UpdateSystem::EndOfFrameRoutine() {
    for (;;) {
        co_await engine::EndOfFrame();
        Run(UpdateLayer::EndOfFrame, engine::Time::DeltaTime());
    }
}

}  // namespace Corvane
