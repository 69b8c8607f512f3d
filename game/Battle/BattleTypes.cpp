/*
 * Makes the battle's types known to the engine and clears what the battle keeps in static storage
 * between runs. Types that sit on scene objects go to ComponentRegistry, and data types loaded as
 * assets go to AssetRegistry, so the base class of a type decides which of the two it belongs in.
 * The two functions are independent: the reset unregisters nothing, so a test can reset between
 * cases without registering again.
 */
#include "Battle/BattleTypes.h"

#include "Audio/AudioBank.h"
#include "Audio/AudioManager.h"
#include "Battle/BattleRandom.h"
#include "Battle/GeneralParameters.h"
#include "Battle/Levels/GameController.h"
#include "Battle/Levels/LevelConfig.h"
#include "Battle/Levels/LevelsParameters.h"
#include "Battle/Levels/LobbyPlanet.h"
#include "Battle/Levels/LevelController.h"
#include "Battle/Animations/AnimationEventsInterceptor.h"
#include "Battle/Animations/AnimatorIK.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Enemies/EnemyConfig.h"
#include "Battle/Enemies/EnemySpawnController.h"
#include "Battle/Enemies/EnemySpawnerLinks.h"
#include "Battle/Turrets/LighteningScript.h"
#include "Battle/Animations/RagdollController.h"
#include "Battle/Heroes/HeroController.h"
#include "Battle/Heroes/HeroGun.h"
#include "Battle/Heroes/HeroParameters.h"
#include "Battle/Bullets/Bullet.h"
#include "Battle/Turrets/Inhibitor.h"
#include "Battle/Turrets/Laser.h"
#include "Battle/Bullets/Missle.h"
#include "Battle/Turrets/RocketLauncher.h"
#include "Battle/Turrets/ShootingTurret.h"
#include "Battle/Bullets/SlowDownField.h"
#include "Battle/Turrets/Tesla.h"
#include "Battle/Turrets/TurretsController.h"
#include "Battle/Cards/CardConfig.h"
#include "Battle/Cards/CardsManager.h"
#include "Battle/Cards/CardsParameters.h"
#include "Progression/RewardContentsConfig.h"

#include "engine/audio/AudioTypes.h"
#include "engine/scene/ComponentRegistry.h"

namespace Corvane {

// Each type is a template argument, so its full definition has to be included above; a forward
// declaration is not enough. A new battle type needs both its header and a line here, in the
// registry that matches its base.
void RegisterBattleTypes() {
    engine::RegisterAudioTypes();
    engine::ComponentRegistry::Register<Audio::AudioManager>();
    engine::ComponentRegistry::Register<GameController>();
    engine::AssetRegistry::Register<GeneralParameters>();
    // GeneralParameters names the reward widget table, so it must load wherever the tuning does.
    engine::AssetRegistry::Register<Rewards::RewardContentsConfig>();
    engine::ComponentRegistry::Register<Levels::LobbyPlanet>();
    engine::ComponentRegistry::Register<Levels::LevelController>();
    engine::ComponentRegistry::Register<Enemies::Enemy>();
    engine::ComponentRegistry::Register<Enemies::EnemySpawnController>();
    // Enemy is a component on a scene object, while its EnemyConfig is an asset that Enemy reads
    // through Config(), so the pair is split over the two registries.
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
    // CardsManager takes its card pool and its first offer from this asset, and each card in them
    // is a CardConfig.
    engine::AssetRegistry::Register<Cards::CardsParameters>();
}

// Meant for the gap between two runs: the picks and the hero reference of the cards are dropped
// here, so a card used in one run does not count against its limit in the next.
void ResetBattleState() {
    // Install hands back the generator it replaces, and the result is dropped here, so a test that
    // wants its own generator again must hold its own pointer to it.
    BattleRandom::Install(nullptr);
    Enemies::ResetEnemySpawnControllerState();
    Turrets::ResetTurretsState();
    Levels::ResetLevelControllerState();
    Cards::ResetCardsState();
}

}  // namespace Corvane
