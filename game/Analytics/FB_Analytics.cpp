#include "Analytics/FB_Analytics.h"

#include "Analytics/AppEvents.h"

#include "engine/core/Log.h"
#include "engine/time/Application.h"

namespace Ostrel::Analytics {

// Focus changes are heard from the start on: a focus gain before the first frame is the start
// itself, reported once by it, not a regain.
void FB_Analytics::OnStarted() {
    ActivateOrInitialize();
    engine::Application::FocusChanged().Add(this, &FB_Analytics::OnFocusChanged);
}

void FB_Analytics::OnDestroyed() { engine::Application::FocusChanged().Remove(this, &FB_Analytics::OnFocusChanged); }

void FB_Analytics::OnFocusChanged(bool focused) {
    if (focused) ActivateOrInitialize();
}

void FB_Analytics::ActivateOrInitialize() {
    if (Services::AppEvents::IsInitialized()) {
        Services::AppEvents::ActivateApp();
    } else {
        Services::AppEvents::Initialize(&FB_Analytics::InitCallback);
    }
}

void FB_Analytics::InitCallback() {
    if (Services::AppEvents::IsInitialized()) {
        Services::AppEvents::ActivateApp();
    } else {
        engine::Log::Info("Failed to Initialize the Facebook SDK");
    }
}

}  // namespace Ostrel::Analytics
