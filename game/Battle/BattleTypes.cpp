#include "Battle/BattleTypes.h"

#include "Battle/AudioBank.h"
#include "Battle/AudioManager.h"
#include "Battle/LevelConfig.h"
#include "Battle/LevelsParameters.h"
#include "Battle/LobbyPlanet.h"
#include "Battle/LevelController.h"
#include "Battle/AnimationEventsInterceptor.h"
#include "Battle/AnimatorIK.h"
#include "Battle/Enemy.h"
#include "Battle/EnemyConfig.h"
#include "Battle/EnemySpawnController.h"
#include "Battle/EnemySpawnerLinks.h"
#include "Battle/LighteningScript.h"
#include "Battle/RagdollController.h"
#include "Battle/HeroController.h"
#include "Battle/HeroGun.h"
#include "Battle/HeroParameters.h"
#include "Battle/Bullet.h"
#include "Battle/Inhibitor.h"
#include "Battle/Laser.h"
#include "Battle/Missle.h"
#include "Battle/RocketLauncher.h"
#include "Battle/ShootingTurret.h"
#include "Battle/SlowDownField.h"
#include "Battle/Tesla.h"
#include "Battle/TurretsController.h"
#include "Battle/CardConfig.h"
#include "Battle/CardsManager.h"
#include "Battle/CardsParameters.h"

#include "engine/audio/AudioTypes.h"
#include "engine/scene/ComponentRegistry.h"

namespace Corvane {

void RegisterBattleTypes() {
    engine::RegisterAudioTypes();
    engine::ComponentRegistry::Register<Audio::AudioManager>();
    engine::ComponentRegistry::Register<Levels::LobbyPlanet>();
    engine::ComponentRegistry::Register<Levels::LevelController>();
    engine::ComponentRegistry::Register<Enemies::Enemy>();
    engine::ComponentRegistry::Register<Enemies::EnemySpawnController>();
    engine::AssetRegistry::Register<Enemies::EnemyConfig>();
    engine::ComponentRegistry::Register<Animations::AnimationEventsInterceptor>();
    engine::ComponentRegistry::Register<Animations::AnimatorIK>();
    engine::ComponentRegistry::Register<Animations::RagdollController>();
    engine::ComponentRegistry::Register<LighteningScript>();
    engine::ComponentRegistry::Register<Heroes::HeroController>();
    engine::ComponentRegistry::Register<Heroes::HeroGun>();
    engine::AssetRegistry::Register<HeroParameters>();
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
    engine::AssetRegistry::Register<Cards::CardConfig>();
    engine::AssetRegistry::Register<Cards::CardsParameters>();
}

void ResetBattleState() {
    Enemies::ResetEnemySpawnControllerState();
    Turrets::ResetTurretsState();
    Levels::ResetLevelControllerState();
    Cards::ResetCardsState();
}

}  // namespace Corvane
