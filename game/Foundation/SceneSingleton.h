#pragma once
// SceneSingleton<T>: base of a component found by search. Instance() keeps the found component and
// searches every loaded scene again (inactive objects included) whenever it holds none or a
// destroyed one.
#include "Foundation/FoundationState.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Corvane {

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (!instance) {
            AddStateReset(&instance, [] { instance.Reset(); });
            instance = engine::FindObjectOfType<T>(true);
        }
        return instance.Get();
    }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace Corvane
