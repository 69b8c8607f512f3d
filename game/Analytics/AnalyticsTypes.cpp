/*
 * Wires the analytics into the engine: the component type and a reset hook are registered on each
 * call, the start-up hooks only on the first. The reset hook runs ResetAnalyticsState, which puts
 * the static state of both services and the choice of backend back.
 */
#include "Analytics/AnalyticsTypes.h"

#include "Analytics/AnalyticsBackend.h"
#include "Analytics/AnalyticsInitializer.h"
#include "Analytics/AppEvents.h"
#include "Analytics/AppMetrica.h"
#include "Analytics/AppMetricaActivator.h"
#include "Analytics/FB_Analytics.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Application.h"
#include "engine/time/FrameLoop.h"

namespace Corvane {
namespace {
// Its address, not its value, is the key under which the reset hook is added.
const char kResetKey = 0;
}  // namespace

void RegisterAnalyticsTypes() {
    engine::ComponentRegistry::Register<Ostrel::Analytics::FB_Analytics>();
    // The hooks outlive world resets; registration runs once per world, the hooks go in once.
    static const bool hooksAdded = [] {
        engine::Application::AddStartupHook(&Ostrel::Analytics::Helpers::AppMetricaActivator::Activate);
        engine::Application::AddStartupHook([] { Ostrel::Analytics::Helpers::AnalyticsInitializer::Init(); });
        return true;
    }();
    (void)hooksAdded;
    engine::FrameLoop::AddResetHook(&kResetKey, ResetAnalyticsState);
}

void ResetAnalyticsState() {
    Ostrel::Analytics::Services::AppMetrica::Reset();
    Ostrel::Analytics::Services::AppEvents::Reset();
    Ostrel::Analytics::Services::AnalyticsBackend::Use(nullptr);
}

}  // namespace Corvane
