#pragma once
// TurretsTest: a battle world for the turrets and their projectiles: a turret bank with one kind
// (attack 10, 20, 30 by level), enemy kinds "Foe" (Normal) and "Brute" (Boss) that stand still
// near the hero line (so every hit lands in full), turret templates with two upgrade models,
// each with its own fire pivot, and a destruction effect, and projectile templates.
#include "game/Progression/ProgressionFixture.h"

#include "Battle/BattleTypes.h"
#include "Battle/Cards/CardConfig.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Turrets/TurretsController.h"
#include "Progression/ProgressionGlobal.h"
#include "Progression/TurretItem.h"
#include "Progression/TurretsManager.h"

#include "engine/assets/Template.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"

#include <fmt/format.h>

#include <string>

namespace Corvane::Turrets::testing {

class TurretsTest : public Corvane::testing::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        engine::RegisterGraphicsTypes();
        engine::RegisterNavTypes();
        engine::RegisterPhysicsTypes();
        RegisterBattleTypes();
        ResetBattleState();
        Asset("DataBanks/TurretsBank", R"({"type":"TurretsBank","items":[{"id":1,"name":"Gun","title":"Gun",
              "upgradeSteps":[{"attack":10},{"attack":20},{"attack":30}]}]})");
        Asset("Parameters/TurretsParameters", R"({"type":"TurretsParameters"})");
        Global::TurretsManager()->Initialize();
        for (auto [name, kind] : {std::pair{"Foe", 0}, std::pair{"Brute", 2}}) {
            Asset(fmt::format("Templates/{}", name),
                  fmt::format(R"({{"type":"Template","name":"{0}","components":[{{"type":"SphereCollider","radius":1}},
                  {{"type":"NavMeshAgent","speed":4}},
                  {{"type":"Enemy","config":"Configs/{0}","dieNearPlayer":false,"navigationAgent":"@:NavMeshAgent"}}]}})",
                              name));
            Asset(fmt::format("Configs/{}", name),
                  fmt::format(R"({{"type":"EnemyConfig","title":"{0}","enemyType":{1},"health":1000,"attackRange":-100,
                  "movementSpeed":4,"template":"Templates/{0}"}})",
                              name, kind));
        }
        Asset("Templates/Hit", R"({"type":"Template","name":"Hit"})");
        Asset("Templates/Bullet", R"({"type":"Template","name":"Bullet","layer":2,"components":[
              {"type":"Rigidbody","useGravity":false},
              {"type":"Bullet","speed":30,"rigidbody":"@:Rigidbody","destroyVFX":"Templates/Hit","explosionVFX":"Templates/Hit"}]})");
    }
    void TearDown() override {
        ResetBattleState();
        ProgressionTest::TearDown();
    }

    // A standing enemy at a point of the lane (z at most 2: no fall-off of its damage).
    static Enemies::Enemy* Foe(glm::vec3 at, const char* kind = "Foe") {
        auto* go = engine::Instantiate(engine::Resources::Load<engine::Template>(fmt::format("Templates/{}", kind)));
        go->GetTransform()->SetPosition(at);
        return go->GetComponent<Enemies::Enemy>();
    }
    static float Taken(const Enemies::Enemy* e) { return e->MaxHealth() - e->Health(); }

    // A turret template "Templates/<kind>" with the kind's own fields; models Model0/Model1 each
    // carry a pivot, "Boom" is the destruction effect.
    static void TurretTemplate(const std::string& kind, const std::string& fields) {
        Asset("Templates/" + kind, fmt::format(R"({{"type":"Template","name":"{0}","components":[
          {{"type":"{0}","config":{{"id":1}},"states":["@Model0","@Model1"],"destroyVFX":"@Boom",
            "firePivots":["@Model0/Pivot:Transform","@Model1/Pivot:Transform"]{1}}}],
          "children":[{{"name":"Model0","children":[{{"name":"Pivot","transform":{{"position":[0,2,0]}}}}]}},
                      {{"name":"Model1","children":[{{"name":"Pivot","transform":{{"position":[0,2,0]}}}}]}},
                      {{"name":"Boom","active":false}},
                      {{"name":"Beam","components":[{{"type":"LineRenderer"}}]}},
                      {{"name":"Lightning","components":[{{"type":"LineRenderer"}},{{"type":"LighteningScript"}}]}}]}})",
                                               kind, fields));
    }
    // A scene's controller with `count` places along x, every template made with `fields` per kind
    // (the laser's also with `laserFields`).
    TurretsController* Controller(int count, const std::string& fields = "", const std::string& laserFields = "") {
        std::string places, children;
        for (int i = 0; i < count; ++i) {
            places += fmt::format(R"({}"@Place{}:Transform")", i ? "," : "", i);
            children += fmt::format(R"({}{{"name":"Place{}","transform":{{"position":[{},0,-3]}}}})", i ? "," : "", i,
                                    2 * i);
        }
        for (const char* kind : {"ShootingTurret", "RocketLauncher", "Laser", "Inhibitor", "Tesla"})
            TurretTemplate(kind, fields + (std::string(kind) == "Laser" ? laserFields : ""));
        Asset("Templates/Controller",
              fmt::format(R"({{"type":"Template","name":"Turrets","components":[{{"type":"TurretsController",
              "places":[{}],"shootingTurretTemplate":"Templates/ShootingTurret","rocketLauncherTemplate":"Templates/RocketLauncher",
              "laserTemplate":"Templates/Laser","inhibitorTemplate":"Templates/Inhibitor","teslaTemplate":"Templates/Tesla"}}],
              "children":[{}]}})",
                          places, children));
        engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Controller"));
        return TurretsController::Current();
    }

    // A card of a type with its values.
    static std::shared_ptr<Cards::CardConfig> Card(Cards::ECardType type, int i = 0, float f = 1.f, float f2 = 1.f) {
        auto card = std::make_shared<Cards::CardConfig>();
        engine::FromJson(fmt::format(R"({{"cardType":{},"intValue":{},"floatValue":{},"floatValue2":{}}})",
                                     static_cast<int>(type), i, f, f2),
                         *card);
        return card;
    }
    static void SetLevel(int level) {
        Global::TurretsManager()->GetTurretItem(*Global::TurretsBank()->GetItem(1))->Level = level;
    }
};

}  // namespace Corvane::Turrets::testing
