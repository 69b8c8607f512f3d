#include "Battle/BattleTypes.h"

#include "Battle/AudioBank.h"
#include "Battle/AudioManager.h"
#include "Battle/LevelConfig.h"
#include "Battle/LevelsParameters.h"
#include "Battle/LobbyPlanet.h"
#include "Battle/Bullet.h"
#include "Battle/Inhibitor.h"
#include "Battle/Laser.h"
#include "Battle/Missle.h"
#include "Battle/RocketLauncher.h"
#include "Battle/ShootingTurret.h"
#include "Battle/SlowDownField.h"
#include "Battle/Tesla.h"
#include "Battle/TurretsController.h"

#include "engine/audio/AudioTypes.h"
#include "engine/scene/ComponentRegistry.h"

namespace Corvane {

void RegisterBattleTypes() {
    engine::RegisterAudioTypes();
    engine::ComponentRegistry::Register<Audio::AudioManager>();
    engine::ComponentRegistry::Register<Levels::LobbyPlanet>();
    engine::ComponentRegistry::Register<Turrets::TurretsController>();
    engine::ComponentRegistry::Register<Turrets::ShootingTurret>();
    engine::ComponentRegistry::Register<Turrets::RocketLauncher>();
    engine::ComponentRegistry::Register<Turrets::Laser>();
    engine::ComponentRegistry::Register<Turrets::Inhibitor>();
    engine::ComponentRegistry::Register<Turrets::Tesla>();
    engine::ComponentRegistry::Register<Bullets::Bullet>();
    engine::ComponentRegistry::Register<Bullets::Missle>();
    engine::ComponentRegistry::Register<Bullets::SlowDownField>();
    engine::AssetRegistry::Register<Audio::AudioBank>();
    engine::AssetRegistry::Register<Levels::LevelConfig>();
    engine::AssetRegistry::Register<Levels::LevelsParameters>();
}

void ResetBattleState() {
    Turrets::ResetTurretsState();
}

}  // namespace Corvane
