#pragma once
// StaticSceneComponent<T>: base of the components placed once in the base scene (T is the derived
// class). Its creation registers it as Instance(), replacing any earlier one without a check; its
// destruction clears Instance() only if it is still the registered one. Instance() is a weak handle,
// so a destroyed component reads as none. A subclass that overrides OnCreated or OnDestroyed calls
// the base's first.
#include "Foundation/FoundationState.h"

#include "engine/scene/Component.h"

namespace Corvane {

template <class T>
class StaticSceneComponent : public engine::Component {
public:
    static T* Instance() { return instance.Get(); }

protected:
    void OnCreated() override {
        AddStateReset(&instance, [] { instance.Reset(); });
        instance = static_cast<T*>(this);
    }
    void OnDestroyed() override {
        if (instance.Id() == Id()) instance.Reset();
    }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace Corvane
