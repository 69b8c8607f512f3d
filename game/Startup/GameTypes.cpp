/*
 * Registers the engine's type groups first, then the game's groups, and the start-up component
 * last. A new type belongs in its group's function, and a new group needs its call added to this
 * list.
 */
#include "Startup/GameTypes.h"

#include "Analytics/AnalyticsTypes.h"
#include "Battle/BattleTypes.h"
#include "Foundation/FoundationTypes.h"
#include "Progression/ProgressionTypes.h"
#include "Startup/EnterPoint.h"
#include "Tutorials/TutorialsTypes.h"
#include "UI/GameUiTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioTypes.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UiModule.h"

namespace Corvane {

void RegisterGameTypes() {
    engine::RegisterRuntimeTypes();
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    engine::RegisterTweenTypes();
    engine::RegisterGraphicsTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterNavTypes();
    RegisterFoundationTypes();
    RegisterProgressionTypes();
    RegisterBattleTypes();
    RegisterGameUiTypes();
    RegisterTutorialsTypes();
    RegisterAnalyticsTypes();
    // EnterPoint belongs to none of the groups called above, so it is registered here directly.
    engine::ComponentRegistry::Register<Startup::EnterPoint>();
}

}  // namespace Corvane
