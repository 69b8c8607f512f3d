#include "Battle/BattleTypes.h"

#include "Battle/AudioBank.h"
#include "Battle/AudioManager.h"
#include "Battle/LevelConfig.h"
#include "Battle/LevelsParameters.h"
#include "Battle/LobbyPlanet.h"

#include "engine/audio/AudioTypes.h"
#include "engine/scene/ComponentRegistry.h"

namespace Corvane {

void RegisterBattleTypes() {
    engine::RegisterAudioTypes();
    engine::ComponentRegistry::Register<Audio::AudioManager>();
    engine::ComponentRegistry::Register<Levels::LobbyPlanet>();
    engine::AssetRegistry::Register<Audio::AudioBank>();
    engine::AssetRegistry::Register<Levels::LevelConfig>();
    engine::AssetRegistry::Register<Levels::LevelsParameters>();
}

void ResetBattleState() {}

}  // namespace Corvane
