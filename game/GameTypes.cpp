/*
 * Registers the types of the engine's modules and of the game's foundation, progression, battle
 * and interface code in one call.
 */
#include "GameTypes.h"

#include "Battle/BattleTypes.h"
#include "Foundation/FoundationTypes.h"
#include "Progression/ProgressionTypes.h"
#include "UI/GameUiTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioTypes.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UiModule.h"

namespace Corvane {

// Engine types go in before the game's, whose classes build on them, as UpdateSystem does on
// engine::Component.
void RegisterGameTypes() {
    engine::RegisterRuntimeTypes();
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    engine::RegisterTweenTypes();
    engine::RegisterGraphicsTypes();
    engine::RegisterAudioTypes();
    RegisterFoundationTypes();
    RegisterProgressionTypes();
    RegisterBattleTypes();
    RegisterGameUiTypes();
}

}  // namespace Corvane
