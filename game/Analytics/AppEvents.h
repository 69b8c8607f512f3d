#pragma once
// AppEvents: the front end of the app-events service. Initialise calls its completion callback
// once the attempt has ended, successfully or not (at once: the backend answers synchronously);
// app activations are taken only while initialised and dropped otherwise.
#include <functional>

namespace Ostrel::Analytics::Services {

class AppEvents {
public:
    static bool IsInitialized();
    static void Initialize(const std::function<void()>& onInitComplete);
    static void ActivateApp();

    static void Reset();
};

}  // namespace Ostrel::Analytics::Services
