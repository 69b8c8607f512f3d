#pragma once
// Singleton<T>: base of the plain managers created on first access (T needs a constructor without
// arguments). The instance lives until the state reset of the test fixtures drops it.
#include "Foundation/FoundationState.h"

#include <memory>

namespace Corvane {

template <class T>
class Singleton {
public:
    static T* Instance() {
        if (!instance) {
            AddStateReset(&instance, [] { instance.reset(); });
            instance = std::make_unique<T>();
        }
        return instance.get();
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace Corvane
