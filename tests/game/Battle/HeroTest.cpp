// The hero on the headless frame step: its stats, the volleys of its two guns and the bullets'
// placement and settings, experience and levels, damage and death, and the stage end.
#include "game/Progression/ProgressionFixture.h"

#include "Battle/Heroes/HeroesGlobal.h"
#include "Battle/BattleTypes.h"
#include "Battle/Bullets/Bullet.h"
#include "Battle/Cards/CardConfig.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Enemies/EnemySpawnController.h"
#include "Battle/Heroes/InputController.h"
#include "Battle/Heroes/HeroController.h"
#include "Battle/Heroes/HeroGun.h"
#include "Foundation/EventBus.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace Corvane::Heroes {
namespace {

using Bullets::Bullet;

// Level 1 needs 10 experience and level 2 needs 20. Level 3 is the cap, so there is no third
// entry.
constexpr const char* kParameters = R"({"type": "HeroParameters", "initialHealth": 50, "initialDamage": 4,
    "fireRate": 0.5, "initialBulletsExplosionRadius": 2, "maxLevel": 3, "levelsXP": [10, 20]})";

// Without gravity a bullet keeps its direction, so its velocity shows the firing angle and has a
// length of 10.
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

// Each test starts with one hero built from the small templates above, so the expected numbers
// come from this text and not from shipped data. No turrets controller or enemy scheduler is
// present unless a test adds one.
class HeroTest : public testing::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The components must be known before the hero is instantiated, and the parameters, bullet
        // and hero texts must be loaded by then too. MakeHero therefore comes last.
        engine::RegisterPhysicsTypes();
        RegisterBattleTypes();
        ResetBattleState();
        engine::Resources::LoadFromText("Parameters/HeroParameters", kParameters);
        engine::Resources::LoadFromText("Test/Bullet", kBullet);
        engine::Resources::LoadFromText("Test/Hero", kHero);
        hero = MakeHero();
        ASSERT_NE(hero, nullptr);
    }

    // Returns null when the template cannot be instantiated. A further call adds a second hero and
    // leaves the first in the scene.
    static HeroController* MakeHero() {
        auto t = std::static_pointer_cast<engine::Template>(engine::Resources::Load<engine::Template>("Test/Hero"));
        engine::GameObject* go = engine::Instantiate(t);
        return go ? go->GetComponent<HeroController>() : nullptr;
    }
    // Counts the bullets in the whole scene, whichever gun or hero fired them.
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
    // The newest hero takes over even though the earlier one still exists.
    EXPECT_EQ(Global::Hero(), next);
}

TEST_F(HeroTest, TheFirstVolleyLeavesAfterThreeSecondsAndTheGunsTakeTurns) {
    // 178 frames end just before the three seconds and 181 just after, which leaves a small margin
    // for rounding in the summed frame times.
    Frames(60 * 3 - 2);
    EXPECT_EQ(Bullets(), 0);
    Frames(3);
    EXPECT_EQ(Bullets(), 1);
    // The index names the gun that fires next: gun 0 has just fired.
    EXPECT_EQ(hero->CurrentGunIndex(), 1);
    // Volleys 1, 3 from the first gun (x < 0), 2, 4 from the second.
    std::vector<float> xs;
    for (int volley = 0; volley < 4; ++volley) {
        // A direct call fires at once without waiting for the timer, but it goes on with the same
        // turn order as the timed volleys.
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
    // With the time scale at 0, a further second of frames must not add to this number.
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
    // Bullets in a row are 0.1 apart and centred: the offset is (i - (n - 1) / 2) * 0.1, so three
    // give -0.1, 0 and 0.1, and two give -0.05 and 0.05. The last two offsets of the third case
    // belong to the side bullets, which both start in the middle.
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
            // The pivot is at y 1, and the bullet starts 0.375 below it.
            EXPECT_NEAR(p.y, 0.625f, 1e-5f);
            EXPECT_NEAR(p.z, 0.5f, 1e-5f);
            // Side bullets come after the row in the returned list: with an amount of 2 they are
            // at indexes 2 and 3. The checks below rely on this order.
            EXPECT_EQ(shot[i]->IsSubbulet(), c.sub && i >= static_cast<size_t>(c.amount));
        }
        if (c.sub) {
            // The two side bullets fly 5 degrees either side of the pivot's forward.
            const glm::vec3 left = shot[2]->GetGameObject()->GetComponent<engine::Rigidbody>()->Velocity();
            const glm::vec3 right = shot[3]->GetGameObject()->GetComponent<engine::Rigidbody>()->Velocity();
            // The angle is measured from +z toward +x, so the negative one is the bullet that
            // flies to the left.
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
    // These values start from 1 bullet, 1 penetration and a damage of 4: 1 + 2 = 3 penetrations
    // and 4 * 1.5 = 6 damage.
    for (Bullet* b : hero->Fire()) {
        EXPECT_FLOAT_EQ(b->Damage(), 6.f);
        EXPECT_EQ(b->Penetrations(), 3);
        EXPECT_FALSE(b->IsExplosionEnabled());
    }
    hero->AddBulletsExplosionChance(0.25f);
    hero->EnableSubBullets();
    std::vector<Bullet*> shot = hero->Fire();
    // A row of 1 + 1 = 2 bullets and the two side bullets. The loop shows that the side bullets
    // carry the same damage and explosion values as the row.
    ASSERT_EQ(shot.size(), 4u);
    for (Bullet* b : shot) {
        EXPECT_TRUE(b->IsExplosionEnabled());
        EXPECT_FLOAT_EQ(b->ExplosionChance(), 0.25f);
        EXPECT_FLOAT_EQ(b->ExplosionRadius(), 4.f);
        EXPECT_FLOAT_EQ(b->Damage(), 6.f);
    }
}

// One gain raises at most one level, and what is left over stays as experience until the next
// enemy death checks it again. At the cap the experience is set to 0 and later gains are dropped.
TEST_F(HeroTest, ExperienceRaisesOneLevelPerGainAndStopsAtTheCap) {
    int levelUps = 0;
    hero->LevelIncreased.Add(this, [&levelUps] { ++levelUps; });
    std::vector<std::tuple<int, int, int>> reported;
    EventBus::HeroExperienceChanged().Add(this, [&reported](int xp, int needed, int level) {
        reported.emplace_back(xp, needed, level);
    });
    hero->AddXP(35);  // covers levels 1 and 2, raises one
    EXPECT_EQ(hero->Level(), 2);
    // 35 - 10 = 25. That would also cover the 20 needed for the next level, which is held back all
    // the same.
    EXPECT_EQ(hero->XP(), 25);
    EXPECT_EQ(levelUps, 1);
    // The event carries no enemy and no reward, so it adds no experience and still triggers the
    // check. 25 - 20 would leave 5, but reaching the cap clears it.
    EventBus::EnemyDeath().Raise(nullptr, false);  // the next death raises the next, to the cap
    EXPECT_EQ(hero->Level(), 3);
    EXPECT_EQ(hero->XP(), 0);
    EXPECT_EQ(levelUps, 2);
    hero->AddXP(100);
    EventBus::EnemyDeath().Raise(nullptr, true);
    EXPECT_EQ(hero->Level(), 3);
    EXPECT_EQ(hero->XP(), 0);
    ASSERT_EQ(reported.size(), 2u);
    // At the cap 1 of 1 is reported, which reads as a full bar and keeps the needed amount from
    // being 0.
    EXPECT_EQ(reported.back(), std::make_tuple(1, 1, 3));
    // The bus is shared and outlives this test, while the listener refers to a local vector, so it
    // has to be removed before the function ends.
    EventBus::HeroExperienceChanged().RemoveAll(this);
}

TEST_F(HeroTest, TheKillingHitDiesOnceThenRaisesTheHealthEventsAndLaterDamageIsIgnored) {
    std::vector<std::string> order;
    hero->Death.Add(this, [&order] { order.push_back("death"); });
    EventBus::HeroHealthChanged().Add(this, [&order] { order.push_back("health"); });
    EventBus::HeroDamaged().Add(this, [&order] { order.push_back("damaged"); });
    hero->DealDamage(std::numeric_limits<float>::quiet_NaN());  // ignored, so the hero can still die
    hero->DealDamage(20.f);
    EXPECT_FLOAT_EQ(hero->Health(), 30.f);
    // 30 - 45 would be -15, and the health stops at 0.
    hero->DealDamage(45.f);
    EXPECT_FLOAT_EQ(hero->Health(), 0.f);
    EXPECT_TRUE(hero->IsDead());
    hero->DealDamage(5.f);
    // Two hits leave five entries: the ignored NaN and the hit after the death raise nothing. On
    // the killing hit the death comes first, so health listeners already find a dead hero.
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

// The end of the stage clears only the active state that movement and firing depend on. Hits that
// land later still count, 50 - 10 = 40, and 10 experience still buys level 2.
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

// A full-screen input area and a pointer that moves the platform state and the UI together.
class HeroMovementTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        engine::RegisterUiTypes();
        engine::ComponentRegistry::Register<UI::InputController>();
        // Input state and the input controller outlive a single test, so both are cleared before
        // the new input area is created.
        engine::Input::Reset();
        UI::InputController::Release();
        // The size gives the pointer positions their meaning: x 960 and y 540 are the middle of
        // the screen, inside the full-size area.
        engine::Screen::SetSize(1920, 1080);
        auto t = std::static_pointer_cast<engine::Template>(engine::Resources::LoadFromText("Test/Input", R"({
            "type": "Template", "name": "UI", "rect": {},
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
            "children": [{"name": "Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                          "components": [{"type": "Image"}, {"type": "InputController"}]}]})"));
        engine::Instantiate(t);
        // The hero starts off its line in y and z, so the drag test can see it being pulled back
        // to 0 on both.
        hero->GetTransform()->SetPosition({0.f, 0.4f, 0.3f});
    }
    // The platform input gets the event before the UI does, and a frame runs afterwards so that
    // the game handles each step separately. Sending only one of the two would leave them
    // disagreeing about whether the finger is down.
    void Pointer(engine::PlatformEventType type, float x) {
        engine::Input::InjectEvent(engine::PlatformEvent::Pointer(type, 0, x, 540.f));
        if (type == engine::PlatformEventType::PointerDown) engine::UiSystem::PointerDown(0, {x, 540.f});
        if (type == engine::PlatformEventType::PointerMove) engine::UiSystem::PointerMove(0, {x, 540.f});
        if (type == engine::PlatformEventType::PointerUp) engine::UiSystem::PointerUp(0, {x, 540.f});
        Frames(1);
    }
    static Enemies::Enemy* EnemyAt(glm::vec3 p) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->GetTransform()->SetPosition(p);
        return go->AddComponent<Enemies::Enemy>();
    }
    glm::vec3 Forward() const { return hero->GetTransform()->Forward(); }
};

TEST_F(HeroMovementTest, DraggingSlidesTheHeroWithinTheLaneAndPullsItOntoTheLine) {
    Pointer(engine::PlatformEventType::PointerDown, 960.f);
    // Twenty moves of 40 px take the pointer from 960 to 1760. The target is held at the limit at
    // once, while the hero itself follows over the next frames.
    for (int i = 0; i < 20; ++i) Pointer(engine::PlatformEventType::PointerMove, 960.f + 40.f * (i + 1));
    EXPECT_FLOAT_EQ(hero->TargetPosition().x, 2.5f);  // 800 px of drag, held at the lane's edge
    Frames(120);
    const glm::vec3 p = hero->GetTransform()->Position();
    EXPECT_NEAR(p.x, 2.5f, 1e-3f);
    EXPECT_NEAR(p.y, 0.f, 1e-3f);
    EXPECT_NEAR(p.z, 0.f, 1e-3f);
    // Forty moves back, 1600 px in all, end at x 160 and hold the target at the other edge.
    for (int i = 0; i < 40; ++i) Pointer(engine::PlatformEventType::PointerMove, 1760.f - 40.f * (i + 1));
    EXPECT_FLOAT_EQ(hero->TargetPosition().x, -2.5f);
    // Released at the x of the last move, so letting go must not shift the target.
    Pointer(engine::PlatformEventType::PointerUp, 160.f);
    EXPECT_FLOAT_EQ(hero->TargetPosition().x, -2.5f);
}

TEST_F(HeroMovementTest, TheHeroAimsAtTheNearestLiveEnemyAndRestsWhilePressedOrWithoutOne) {
    Enemies::Enemy* near = EnemyAt({-4.f, 0.f, 4.f});
    EnemyAt({4.f, 0.f, 4.f});  // as near: the first registered wins
    EnemyAt({0.f, 0.f, 9.f});
    Frames(120);
    // An enemy at (-4, 4) lies about 45 degrees to the left, which gives an x of about -0.71 once
    // the turn is finished.
    EXPECT_LT(Forward().x, -0.5f);
    // While the finger is down the hero swings back to rest.
    Pointer(engine::PlatformEventType::PointerDown, 960.f);
    Frames(120);
    EXPECT_NEAR(Forward().x, 0.f, 1e-3f);
    Pointer(engine::PlatformEventType::PointerUp, 960.f);
    // With the first enemy dead, the other near one at x 4 becomes the target. The far enemy
    // straight ahead would give an x of about 0, so the check below tells the two apart.
    near->DealDamage(1000.f);
    Frames(120);
    EXPECT_GT(Forward().x, 0.5f);
}

TEST_F(HeroTest, TheShippedHeroLoadsCleanlyAndFiresFromItsGuns) {
    // The capture starts before the shipped data is loaded, so warnings from loading fail the test
    // as well.
    engine::LogCapture log;
    engine::RegisterGraphicsTypes();
    engine::RegisterAnimTypes();
    engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    ResetFoundationState();  // the shipped parameters, not the test's
    auto t = engine::Resources::Load<engine::Template>("Templates/Battle/Hero");
    ASSERT_NE(t, nullptr);
    engine::GameObject* go = engine::Instantiate(t);
    auto* shipped = go->GetComponent<HeroController>();
    ASSERT_NE(shipped, nullptr);
    EXPECT_GT(shipped->MaxHealth(), 0.f);
    // The first volley comes from the gun on the left and the second from the one on the right,
    // which the comparison of their x shows.
    std::vector<Bullet*> first = shipped->Fire();
    std::vector<Bullet*> second = shipped->Fire();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_NE(first[0], nullptr);
    ASSERT_NE(second[0], nullptr);
    EXPECT_LT(Pos(first[0]).x, Pos(second[0]).x);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(HeroTest, EnemyDeathsGiveTheirBountyAndDefeatedWavesStopTheHero) {
    engine::Resources::LoadFromText("Test/Walker", R"({"type": "EnemyConfig", "health": 1, "xpBounty": 12})");
    engine::Resources::LoadFromText("Test/Enemy", R"({"type": "Template", "name": "Enemy",
        "transform": {"position": [0, 0, 1]}, "components": [{"type": "Enemy", "config": "Test/Walker"}]})");
    auto* enemy = engine::Instantiate(engine::Resources::Load<engine::Template>("Test/Enemy"))
                      ->GetComponent<Enemies::Enemy>();
    ASSERT_NE(enemy, nullptr);
    enemy->DealDamage(100.f);
    // The bounty is credited as part of the hit that kills, with no frame in between: 12 - 10
    // leaves 2.
    EXPECT_EQ(hero->Level(), 2);  // 12 of the 10 needed
    EXPECT_EQ(hero->XP(), 2);
    // A stage without waves is won at once: the hero stops firing and moving.
    engine::GameObject::Create("Spawner")->AddComponent<Enemies::EnemySpawnController>();
    // A few frames let the new spawner find that it has nothing to spawn and report the waves as
    // defeated, which the hero takes as the end of the stage.
    Frames(3);
    EXPECT_FALSE(hero->IsActive());
    Frames(60 * 4);
    EXPECT_EQ(Bullets(), 0);
}

// A card that fails to parse marks the test as failed, and the function still returns the card so
// that the remaining checks run.
Cards::CardConfig Card(const char* json) {
    Cards::CardConfig card;
    EXPECT_TRUE(engine::FromJson(json, card));
    return card;
}

TEST_F(HeroTest, HeroCardsChangeTheHeroAndOtherKindsGoToTheTurrets) {
    hero->ApplyCard(Card(R"({"type": 0, "intValue": 2, "floatValue": 0.5})"));  // both parts at once
    // The amount is added and the damage multiplied: 1 + 2 = 3 bullets and 4 * 0.5 = 2. The later
    // damage card builds on that result: 2 * 3 = 6.
    EXPECT_EQ(hero->BulletsAmount(), 3);
    EXPECT_FLOAT_EQ(hero->Damage(), 2.f);
    hero->ApplyCard(Card(R"({"type": 1, "intValue": 2})"));
    EXPECT_EQ(hero->BulletsPenetrations(), 3);
    hero->ApplyCard(Card(R"({"type": 2, "floatValue": 3})"));
    EXPECT_FLOAT_EQ(hero->Damage(), 6.f);
    hero->ApplyCard(Card(R"({"type": 5, "floatValue": 1.5})"));
    // The range is multiplied, 2 * 1.5 = 3, and a larger range alone does not switch explosions
    // on.
    EXPECT_FLOAT_EQ(hero->BulletsExplosionRange(), 3.f);
    EXPECT_FALSE(hero->IsBulletsExplosionEnabled());
    hero->ApplyCard(Card(R"({"type": 4, "floatValue": 0.2})"));
    hero->ApplyCard(Card(R"({"type": 4, "floatValue": 0.2})"));
    EXPECT_TRUE(hero->IsBulletsExplosionEnabled());
    // Chances add up, 0.2 + 0.2 = 0.4, and having one is what enables the explosions.
    EXPECT_FLOAT_EQ(hero->BulletsExplosionChance(), 0.4f);
    hero->ApplyCard(Card(R"({"type": 3})"));
    EXPECT_TRUE(hero->IsSubBulletsEnabled());
    // A turret card with no turrets controller in the stage is reported and changes nothing here.
    engine::LogCapture log;
    hero->ApplyCard(Card(R"({"type": 6})"));
    EXPECT_TRUE(log.Contains("no turrets controller"));
    EXPECT_EQ(hero->BulletsAmount(), 3);
}

}  // namespace
}  // namespace Corvane::Heroes
