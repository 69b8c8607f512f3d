/*
 * Turns changes of the enabled flag into Lifecycle calls and passes routine requests on to the
 * scheduler with this component as owner.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Transform.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;


void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) owner_->GetTransform()->ObjectChanged();
    // On an inactive object only the flag changes; Awaken reads it when the object becomes active.
    if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) return;
    if (enabled) {
        Lifecycle::Awaken(this);
    } else {
        Lifecycle::Deactivate(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Deactivate clears activated_ before it stops the owned routines, so OnDeactivated cannot
    // start one that would outlive it. OnCreated is refused as well, because it runs before
    // activation.
    if (!activated_) {
        Log::Warning("{}: cannot start a routine on an inactive component of '{}'",
                     GetTypeName().empty() ? "Component" : GetTypeName(), owner_ ? owner_->Name() : "");
        return {};
    }
    return Routines::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }
void Component::StopAllRoutines() { Routines::StopAllOwnedBy(this); }

// Dispatch sees the cleared bit after the call and drops the component from that list; later
// activations do not add it again.
void Component::OnUpdate() { hookMask_ &= ~(1u << Lifecycle::Update); }
void Component::OnLateUpdate() { hookMask_ &= ~(1u << Lifecycle::LateUpdate); }
void Component::OnPhysicsStep() { hookMask_ &= ~(1u << Lifecycle::PhysicsStep); }

}  // namespace engine
