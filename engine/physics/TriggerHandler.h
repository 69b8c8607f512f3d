#pragma once
// TriggerHandler: implemented by components that want to know when a trigger collider and another
// collider start or stop overlapping. Both sides hear of it: the handlers on the trigger's object get
// the other collider, the handlers on the other object get the trigger. Calls come after each physics
// step, and at once when one of the two colliders is disabled or destroyed (an exit). Only handlers
// that are active and enabled on an active object are called.
namespace engine {

class Collider;

class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

protected:
    ~TriggerHandler() = default;
};

}  // namespace engine
