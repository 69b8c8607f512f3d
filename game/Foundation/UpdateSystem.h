#pragma once
// UpdateSystem: a dispatcher component that drives registered IUpdatable objects once per pass of
// each update layer: Frame in OnUpdate, LateFrame in OnLateUpdate, PhysicsStep in each physics step
// and EndOfFrame from an end-of-frame routine. The first one created becomes Instance() and
// survives scene loads; a second one destroys its object at creation while the first lives.
#include "Foundation/UpdatableContainer.h"

#include "engine/assets/Asset.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <map>

namespace Corvane {

class UpdateSystem : public engine::Component {
    ENGINE_TYPE_NAME(UpdateSystem)
public:
    static UpdateSystem* Instance() { return instance.Get(); }

    // Adds (or schedules the removal of) the object in every layer whose flag lies in the mask;
    // nothing without a live Instance().
    static void AddToUpdate(IUpdatable* object, UpdateLayer mask);
    static void RemoveFromUpdate(IUpdatable* object, UpdateLayer mask);

    // The container of one layer (none for a value that is not a single layer).
    const UpdatableContainer* Container(UpdateLayer layer) const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPhysicsStep() override;

private:
    void Run(UpdateLayer layer, float deltaTime);
    engine::Routine EndOfFrameRoutine();

    std::map<UpdateLayer, UpdatableContainer> updatableContainers;
    static inline engine::Ref<UpdateSystem> instance;
};

}  // namespace Corvane
