/*
 * Builds enemies, a hero and a wave scheduler from JSON text and records the deaths announced on
 * the event bus. A kind is a template and a config that share a name; it has to be registered
 * before its config is looked up. Tests spawn from that config directly on the scheduler, or hand
 * the scheduler a list of actions made by the small builder functions. The results are read from
 * the global list of living enemies or from the death records, which are kept in the order of the
 * events.
 */
#pragma once
// EnemiesTest: a battle world with a wave scheduler at a chosen place and enemy kinds made from
// text: "Walker" (Normal, walks into the hero line), "Brute" (Boss) and "Archer" (Normal, attacks
// at range through its interceptor). Enemies carry a renderer (the hit flash) and, where a test
// asks, a navigation agent (the walking speed).
#include "game/Progression/ProgressionFixture.h"

#include "Battle/BattleTypes.h"
#include "Battle/Heroes/HeroController.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Enemies/EnemyConfig.h"
#include "Battle/Enemies/EnemySpawnController.h"
#include "Foundation/EventBus.h"
#include "Foundation/Objects.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Enemies::testing {

class EnemiesTest : public Corvane::testing::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The types come before the kinds, because the templates made below name components that
        // these calls register.
        engine::RegisterGraphicsTypes();
        engine::RegisterAnimTypes();
        engine::RegisterNavTypes();
        engine::RegisterPhysicsTypes();
        RegisterBattleTypes();
        ResetBattleState();
        Kind("Walker", 0, 100.f, "");
        Kind("Brute", 2, 400.f, "");
        // The two extra strings are spliced into a JSON list: the first follows a field and so
        // starts with a comma, the second precedes the Enemy component and so ends with one.
        Kind("Archer", 0, 50.f, R"(, "dieNearPlayer": false, "animationEventsInterceptor": "@:AnimationEventsInterceptor")",
             R"({"type": "AnimationEventsInterceptor"},)");
        // Registered under this fixture as owner, which is the handle by which TearDown removes
        // it.
        EventBus::EnemyDeath().Add(this, [this](Enemy* e, bool rewarded) { deaths.push_back({e, rewarded}); });
    }
    void TearDown() override {
        // Comes before the rest of the teardown: the handler writes to the deaths of this object
        // and must not be called once the fixture is gone.
        EventBus::EnemyDeath().RemoveAll(this);
        ResetBattleState();
        ProgressionTest::TearDown();
    }

    // An enemy kind: its config "Configs/<name>" and its template "Templates/<name>".
    static void Kind(const std::string& name, int kind, float health, const std::string& enemyExtra,
                     const std::string& components = "") {
        // Doubled braces come out as single ones. {0} is the name, {1} the extra Enemy fields and
        // {2} the components placed before Enemy, so that "@:MeshRenderer" and similar references
        // find them on the same object.
        Asset("Templates/" + name, fmt::format(R"({{"type": "Template", "name": "{0}", "components": [
              {{"type": "MeshRenderer"}}, {2}
              {{"type": "Enemy", "config": "Configs/{0}", "renderer": "@:MeshRenderer"{1}}}]}})",
                                               name, enemyExtra, components));
        // Kinds differ only in type number and health; damage, speed, range and bounties are the
        // same for all, so tests can rely on those values.
        Asset("Configs/" + name, fmt::format(R"({{"type": "EnemyConfig", "title": "{0}", "enemyType": {1},
              "health": {2}, "damage": 10, "fireRate": 0.5, "attackRange": 1, "movementSpeed": 3,
              "xpBounty": 5, "profileXPBounty": 7, "template": "Templates/{0}"}})",
                                             name, kind, health));
    }
    static std::shared_ptr<EnemyConfig> Config(const std::string& name) {
        return engine::Resources::Load<EnemyConfig>("Configs/" + name);
    }

    // The scheduler at (x, 0, z), with the given actions.
    // A walking enemy of kind "Runner" (speed 3) from a scheduler at (0, 0, 20), with its agent.
    std::pair<Enemy*, engine::NavMeshAgent*> Runner() {
        // Spawned directly on the scheduler, without waiting for its interval. If no enemy comes
        // back, both halves of the pair are null.
        Kind("Runner", 0, 10.f, R"(, "navigationAgent": "@:NavMeshAgent")", R"({"type": "NavMeshAgent"},)");
        Enemy* e = MakeSpawner(0.f, 20.f)->Spawn(*Config("Runner"));
        return {e, e ? e->GetGameObject()->GetComponent<engine::NavMeshAgent>() : nullptr};
    }

    EnemySpawnController* MakeSpawner(float x, float z, std::vector<EnemySpawnInfo> actions = {},
                                      float lateralLimit = 3.f, float interval = 1.f) {
        // Each call overwrites the same template path and instantiates it at once, so spawners
        // with different limits can exist side by side.
        Asset("Templates/Spawner",
              fmt::format(R"({{"type": "Template", "name": "Spawner", "components": [
              {{"type": "EnemySpawnController", "lateralLimit": {}, "initialInterval": {}}}]}})",
                          lateralLimit, interval));
        auto* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Spawner"));
        go->GetTransform()->SetPosition({x, 0.f, z});
        auto* spawner = go->GetComponent<EnemySpawnController>();
        // The actions are handed over last, when the scheduler already stands at its place.
        spawner->SetActions(std::move(actions));
        return spawner;
    }

    // A bare hero of the given health at the origin (no guns, no HUD).
    static Heroes::HeroController* MakeHero(float health) {
        // Three levels need two thresholds, 1000 and 2000, far above the 5 XP an enemy of these
        // kinds yields, so a few kills do not raise the hero's level.
        Asset("Parameters/HeroParameters",
              fmt::format(R"({{"type": "HeroParameters", "initialHealth": {}, "initialDamage": 1, "fireRate": 100,
                  "maxLevel": 3, "levelsXP": [1000, 2000]}})", health));
        Asset("Templates/Hero", R"({"type": "Template", "name": "Hero", "components": [{"type": "HeroController"}]})");
        auto* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Hero"));
        return go ? go->GetComponent<Heroes::HeroController>() : nullptr;
    }

    // Type decides which of the other fields has a meaning; those not set here keep their
    // defaults.
    static EnemySpawnInfo Spawn(const std::string& name, int amount) {
        EnemySpawnInfo a;
        a.Type = ActionType::Spawn;
        a.Enemy = Config(name);
        a.Amount = amount;
        return a;
    }
    static EnemySpawnInfo Interval(float seconds) {
        EnemySpawnInfo a;
        a.Type = ActionType::ChangeInterval;
        a.Interval = seconds;
        return a;
    }
    static EnemySpawnInfo Multiplier(float m) {
        EnemySpawnInfo a;
        a.Type = ActionType::SetHealthMultiplier;
        a.HealthMultiplier = m;
        return a;
    }

    // A dead enemy can still be in the list, so it is filtered out along with empty references.
    // The raw pointers hold only until the enemies are destroyed; ask again after running frames.
    static std::vector<Enemy*> Living() {
        std::vector<Enemy*> out;
        for (const auto& r : Objects<Enemy>::GetList())
            if (r && !r->IsDead()) out.push_back(r.Get());
        return out;
    }

    struct DeathRecord {
        // Does not keep the enemy alive. After its removal the pointer serves only for comparison.
        Enemy* enemy;
        bool rewarded;
    };
    std::vector<DeathRecord> deaths;
};

}  // namespace Corvane::Enemies::testing
