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
        if (!instance_) {
            AddStateReset(&instance_, [] { instance_.Reset(); });
            instance_ = engine::FindObjectOfType<T>(true);
        }
        return instance_.Get();
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace Corvane
