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
        if (!instance_) {
            AddStateReset(&instance_, [] { instance_.reset(); });
            instance_ = std::make_unique<T>();
        }
        return instance_.get();
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace Corvane
