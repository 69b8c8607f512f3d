// The hero on the headless frame step: its stats, the volleys of its two guns and the bullets'
// placement and settings, experience and levels, damage and death, and the stage end.
#include "game/Progression/ProgressionFixture.h"

#include "Battle/BattleGlobal.h"
#include "Battle/BattleTypes.h"
#include "Battle/Bullet.h"
#include "Battle/HeroController.h"
#include "Battle/HeroGun.h"
#include "Foundation/EventBus.h"

#include "engine/assets/Template.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <tuple>
#include <vector>

namespace Corvane::Heroes {
namespace {

using Bullets::Bullet;

constexpr const char* kParameters = R"({"type": "HeroParameters", "initialHealth": 50, "initialDamage": 4,
    "fireRate": 0.5, "initialBulletsExplosionRadius": 2, "maxLevel": 3, "levelsXP": [10, 20]})";

constexpr const char* kBullet = R"({"type": "Template", "name": "Bullet",
    "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "Bullet", "rigidbody": "@", "speed": 10}]})";

// Two guns half a unit either side, their pivots a little ahead.
constexpr const char* kHero = R"({"type": "Template", "name": "Hero",
    "components": [{"type": "HeroController", "lateralLimit": 2.5, "guns": ["@GunA", "@GunB"],
                    "bulletTemplate": "Test/Bullet"}],
    "children": [
      {"name": "GunA", "transform": {"position": [-0.5, 1, 0]},
       "components": [{"type": "HeroGun", "firePivot": "@GunA/Pivot"}],
       "children": [{"name": "Pivot", "transform": {"position": [0, 0, 0.5]}}]},
      {"name": "GunB", "transform": {"position": [0.5, 1, 0]},
       "components": [{"type": "HeroGun", "firePivot": "@GunB/Pivot"}],
       "children": [{"name": "Pivot", "transform": {"position": [0, 0, 0.5]}}]}]})";

class HeroTest : public testing::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        engine::RegisterPhysicsTypes();
        RegisterBattleTypes();
        ResetBattleState();
        engine::Resources::LoadFromText("Parameters/HeroParameters", kParameters);
        engine::Resources::LoadFromText("Test/Bullet", kBullet);
        engine::Resources::LoadFromText("Test/Hero", kHero);
        hero = MakeHero();
        ASSERT_NE(hero, nullptr);
    }

    static HeroController* MakeHero() {
        auto t = std::static_pointer_cast<engine::Template>(engine::Resources::Load<engine::Template>("Test/Hero"));
        engine::GameObject* go = engine::Instantiate(t);
        return go ? go->GetComponent<HeroController>() : nullptr;
    }
    static int Bullets() { return static_cast<int>(engine::FindObjectsOfType<Bullet>().size()); }
    static glm::vec3 Pos(const Bullet* b) { return b->GetTransform()->Position(); }

    HeroController* hero = nullptr;
};

TEST_F(HeroTest, StatsComeFromTheParametersAndTheHeroBecomesCurrent) {
    EXPECT_EQ(Global::Hero(), hero);
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 50.f);
    EXPECT_FLOAT_EQ(hero->Health(), 50.f);
    EXPECT_FLOAT_EQ(hero->Damage(), 4.f);
    EXPECT_FLOAT_EQ(hero->BulletsExplosionRange(), 2.f);
    EXPECT_EQ(hero->Level(), 1);
    // The next stage's hero replaces it.
    HeroController* next = MakeHero();
    EXPECT_EQ(Global::Hero(), next);
}

TEST_F(HeroTest, TheFirstVolleyLeavesAfterThreeSecondsAndTheGunsTakeTurns) {
    Frames(60 * 3 - 2);
    EXPECT_EQ(Bullets(), 0);
    Frames(3);
    EXPECT_EQ(Bullets(), 1);
    EXPECT_EQ(hero->CurrentGunIndex(), 1);
    // Volleys 1, 3 from the first gun (x < 0), 2, 4 from the second.
    std::vector<float> xs;
    for (int volley = 0; volley < 4; ++volley) {
        std::vector<Bullet*> shot = hero->Fire();
        ASSERT_EQ(shot.size(), 1u);
        xs.push_back(Pos(shot[0]).x);
    }
    EXPECT_GT(xs[0], 0.f);  // the routine's volley came from the first gun, so this is the second
    EXPECT_LT(xs[1], 0.f);
    EXPECT_GT(xs[2], 0.f);
    EXPECT_LT(xs[3], 0.f);
    // Time standing still holds the volleys back.
    engine::Time::SetTimeScale(0.f);
    const int before = Bullets();
    Frames(60);
    EXPECT_EQ(Bullets(), before);
}

TEST_F(HeroTest, RowsAreCentredOnThePivotAndSideBulletsLeaveFromTheCentre) {
    struct Case {
        int amount;
        bool sub;
        std::vector<float> offsets;
    };
    const Case cases[] = {{1, false, {0.f}}, {3, false, {-0.1f, 0.f, 0.1f}}, {2, true, {-0.05f, 0.05f, 0.f, 0.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_NEAR(HeroGun::RowOffset(0, c.amount), c.offsets[0], 1e-6f);
        HeroGun* gun = hero->GetTransform()->Find("GunA")->GetGameObject()->GetComponent<HeroGun>();
        std::vector<Bullet*> shot = gun->Fire(engine::Resources::Load<engine::Template>("Test/Bullet"), c.amount, c.sub);
        ASSERT_EQ(shot.size(), c.offsets.size());
        for (size_t i = 0; i < shot.size(); ++i) {
            ASSERT_NE(shot[i], nullptr);
            const glm::vec3 p = Pos(shot[i]);
            EXPECT_NEAR(p.x, -0.5f + c.offsets[i], 1e-5f);
            EXPECT_NEAR(p.y, 0.625f, 1e-5f);
            EXPECT_NEAR(p.z, 0.5f, 1e-5f);
            EXPECT_EQ(shot[i]->IsSubbulet(), c.sub && i >= static_cast<size_t>(c.amount));
        }
        if (c.sub) {
            // The two side bullets fly 5 degrees either side of the pivot's forward.
            const glm::vec3 left = shot[2]->GetGameObject()->GetComponent<engine::Rigidbody>()->Velocity();
            const glm::vec3 right = shot[3]->GetGameObject()->GetComponent<engine::Rigidbody>()->Velocity();
            EXPECT_NEAR(glm::degrees(std::atan2(left.x, left.z)), -5.f, 1e-3f);
            EXPECT_NEAR(glm::degrees(std::atan2(right.x, right.z)), 5.f, 1e-3f);
            EXPECT_NEAR(glm::length(left), 10.f, 1e-3f);
        }
    }
}

TEST_F(HeroTest, BulletsCarryTheHeroStatsAndExplodeOnlyOnceTheChanceIsPicked) {
    hero->AddBullets(1);
    hero->AddBulletsPenetration(2);
    hero->MultiplyDamage(1.5f);
    hero->AddBulletsExplosionRange(2.f);  // picked before explosions are on: still counts later
    for (Bullet* b : hero->Fire()) {
        EXPECT_FLOAT_EQ(b->Damage(), 6.f);
        EXPECT_EQ(b->Penetrations(), 3);
        EXPECT_FALSE(b->IsExplosionEnabled());
    }
    hero->AddBulletsExplosionChance(0.25f);
    hero->EnableSubBullets();
    std::vector<Bullet*> shot = hero->Fire();
    ASSERT_EQ(shot.size(), 4u);
    for (Bullet* b : shot) {
        EXPECT_TRUE(b->IsExplosionEnabled());
        EXPECT_FLOAT_EQ(b->ExplosionChance(), 0.25f);
        EXPECT_FLOAT_EQ(b->ExplosionRadius(), 4.f);
        EXPECT_FLOAT_EQ(b->Damage(), 6.f);
    }
}

TEST_F(HeroTest, ExperienceRaisesOneLevelPerGainAndStopsAtTheCap) {
    int levelUps = 0;
    hero->LevelIncreased.Add(this, [&levelUps] { ++levelUps; });
    std::vector<std::tuple<int, int, int>> reported;
    EventBus::HeroExperienceChanged().Add(this, [&reported](int xp, int needed, int level) {
        reported.emplace_back(xp, needed, level);
    });
    hero->AddXP(35);  // covers levels 1 and 2, raises one
    EXPECT_EQ(hero->Level(), 2);
    EXPECT_EQ(hero->XP(), 25);
    EXPECT_EQ(levelUps, 1);
    EventBus::EnemyDeath().Raise(nullptr, false);  // the next death raises the next, to the cap
    EXPECT_EQ(hero->Level(), 3);
    EXPECT_EQ(hero->XP(), 0);
    EXPECT_EQ(levelUps, 2);
    hero->AddXP(100);
    EventBus::EnemyDeath().Raise(nullptr, true);
    EXPECT_EQ(hero->Level(), 3);
    EXPECT_EQ(hero->XP(), 0);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported.back(), std::make_tuple(1, 1, 3));
    EventBus::HeroExperienceChanged().RemoveAll(this);
}

TEST_F(HeroTest, TheKillingHitDiesOnceThenRaisesTheHealthEventsAndLaterDamageIsIgnored) {
    std::vector<std::string> order;
    hero->Death.Add(this, [&order] { order.push_back("death"); });
    EventBus::HeroHealthChanged().Add(this, [&order] { order.push_back("health"); });
    EventBus::HeroDamaged().Add(this, [&order] { order.push_back("damaged"); });
    hero->DealDamage(20.f);
    EXPECT_FLOAT_EQ(hero->Health(), 30.f);
    hero->DealDamage(45.f);
    EXPECT_FLOAT_EQ(hero->Health(), 0.f);
    EXPECT_TRUE(hero->IsDead());
    hero->DealDamage(5.f);
    EXPECT_EQ(order, (std::vector<std::string>{"health", "damaged", "death", "health", "damaged"}));
    EXPECT_FALSE(hero->GetTransform()->Find("GunA")->GetGameObject()->ActiveSelf());
    // No more volleys and no more experience.
    Frames(60 * 4);
    EXPECT_EQ(Bullets(), 0);
    hero->AddXP(0);
    EventBus::EnemyDeath().Raise(nullptr, true);
    EXPECT_EQ(hero->Level(), 1);
    EventBus::HeroHealthChanged().RemoveAll(this);
    EventBus::HeroDamaged().RemoveAll(this);
}

TEST_F(HeroTest, TheStageEndStopsTheVolleysButTheHeroStillTakesDamageAndExperience) {
    EventBus::LevelCompleted().Raise(1);
    EXPECT_FALSE(hero->IsActive());
    Frames(60 * 4);
    EXPECT_EQ(Bullets(), 0);
    hero->DealDamage(10.f);
    EXPECT_FLOAT_EQ(hero->Health(), 40.f);
    hero->AddXP(10);
    EXPECT_EQ(hero->Level(), 2);
}

}  // namespace
}  // namespace Corvane::Heroes
