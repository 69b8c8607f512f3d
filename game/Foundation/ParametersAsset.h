#pragma once
// ParametersAsset<T>: base of the designer-made tuning assets. Instance() loads
// "Parameters/<T::TypeName>" typed as T on first access and keeps it; a missing asset is looked for
// again on every access until it loads.
#include "Foundation/FoundationState.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"

#include <memory>
#include <string>

namespace Corvane {

template <class T>
class ParametersAsset : public engine::Asset {
public:
    static T* Instance() {
        if (!instance) {
            AddStateReset(&instance, [] { instance.reset(); });
            instance = engine::Resources::Load<T>("Parameters/" + std::string(T::TypeName));
        }
        return instance.get();
    }

private:
    static inline std::shared_ptr<T> instance;
};

}  // namespace Corvane
