/*
 * Registers the Foundation components with the engine and hooks the reset of static state into its
 * frame loop. The reset runs what the caches added for themselves, then clears the event bus.
 */
#include "Foundation/FoundationTypes.h"

#include "Foundation/EventBus.h"
#include "Foundation/FoundationState.h"
#include "Foundation/RenderScene.h"
#include "Foundation/RenderSceneLoader.h"
#include "Foundation/RoutinesHolder.h"
#include "Foundation/SafeAreaUI.h"
#include "Foundation/UpdateSystem.h"

#include "engine/assets/Asset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"

namespace Corvane {
namespace {
// Only its address is used, as the key of the reset hook.
const char kResetKey = 0;
}  // namespace

void RegisterFoundationTypes() {
    engine::ComponentRegistry::Register<RoutinesHolder>();
    engine::ComponentRegistry::Register<UpdateSystem>();
    engine::ComponentRegistry::Register<SafeAreaUI::SafeAreaUI>();
    engine::ComponentRegistry::Register<RenderScene>();
    engine::ComponentRegistry::Register<RenderSceneLoader>();
    engine::FrameLoop::AddResetHook(&kResetKey, ResetFoundationState);
}

void ResetFoundationState() {
    // Runs before the bus is cleared, so listeners added during a reset are dropped as well.
    RunStateResets();
    ResetEventBus();
}

}  // namespace Corvane
