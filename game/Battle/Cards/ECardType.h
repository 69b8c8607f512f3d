#pragma once
// ECardType: what a card does when picked, stored as its integer value. Hero kinds are 0 to 5,
// build kinds 6, 9, 10, 17 and 20; every other kind upgrades the built turrets of one kind.
namespace Corvane::Cards {

enum class ECardType {
    HeroAddBullet = 0,
    HeroBulletsPenetration = 1,
    HeroDamage = 2,
    HeroSubBullets = 3,
    HeroExplosionChance = 4,
    HeroExplosionRange = 5,
    BuildShootingTurret = 6,
    ShootingTurretDamage = 7,
    ShootingTurretAddBullet = 8,
    BuildRocketLauncher = 9,
    BuildLaser = 10,
    RocketLauncherDamage = 11,
    LaserReduceCooldown = 12,
    LaserDuration = 13,
    LaserDamage = 14,
    RocketLauncherAddRocket = 15,
    RocketLauncherRadius = 16,
    BuildInhibitor = 17,
    InhibitorSlowdownRange = 18,
    InhibitorSlowdownDuration = 19,
    BuildTesla = 20,
    TeslaReduceCooldown = 21,
    ShootingTurretPenetration = 22,
    InhibitorDamage = 23,
    TeslaChains = 24,
    TeslaDamage = 25,
};

}  // namespace Corvane::Cards
