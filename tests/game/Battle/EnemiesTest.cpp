// Enemies and the wave scheduler on the headless frame step: the wave list's timing and count,
// spawn positions, the damage fall-off along the lane, deaths and their reward flag, the hit
// flash and the slow-down bookkeeping.
#include "game/Battle/EnemiesFixture.h"
#include "support/BattleSeams.h"

#include "Battle/Animations/AnimationEventsInterceptor.h"
#include "Battle/Bullets/SlowDownField.h"

#include "engine/anim/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

#include "UI/GameUiTypes.h"
#include "UI/HealthBarHUD.h"
#include "UI/StageHealthBarHUD.h"
#include "UI/UIController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include <limits>

#include <climits>
#include <limits>

namespace Corvane::Enemies::testing {
namespace {

// 60 frames of 1/60 s are one second.
constexpr int kSecond = 60;

// The wave list is done only when two things hold together: the wait after the last spawn has run
// out and the counted enemies are dead. The checks fall at 0.5, 1.5, 2.5, 3.5, 4.5 and 5.5 s, so
// none of them sits on a frame where a spawn is due.
TEST_F(EnemiesTest, WaveListRunsInOrderAndAnnouncesTheLastDeathOnce) {
    int defeated = 0;
    // Two walkers a second apart, then one more after a 2 s interval: spawns at 0, 1 and 2 s,
    // and the wait after the last one ends at 4 s. Checked half-way between the steps.
    auto* spawner = MakeSpawner(0.f, 20.f, {Spawn("Walker", 2), Interval(2.f), Spawn("Walker", 0), Spawn("Walker", 1)});
    spawner->EnemiesDefeated().Add(this, [&defeated] { ++defeated; });
    Frames(kSecond / 2);
    // The total comes from the list before the walkers exist: 2 + 0 + 1 = 3, while a single walker
    // has spawned so far.
    EXPECT_EQ(spawner->TotalEnemies(), 3);
    EXPECT_EQ(Living().size(), 1u);
    Frames(kSecond);
    EXPECT_EQ(Living().size(), 2u);
    // The interval sets the wait after later spawns and takes no time of its own, so the third
    // walker is already there at 2.5 s instead of after a further 2 s pause.
    Frames(kSecond);  // the Amount-0 action spawns nothing and does not wait
    EXPECT_EQ(Living().size(), 3u);
    for (auto* e : Living()) e->DieOnFail();  // unrewarded deaths count as well
    Frames(kSecond);
    EXPECT_EQ(spawner->DeadEnemies(), 3);
    EXPECT_EQ(defeated, 0);  // still inside the wait after the last spawn
    Frames(kSecond);
    EXPECT_EQ(defeated, 1);
    // One more second shows that the finished list does not raise its event again.
    Frames(kSecond);
    EXPECT_EQ(defeated, 1);
}

// Interval and multiplier actions take effect without waiting, so a list made of nothing else is
// finished within two frames even though it names 5 s. Its multiplier still stays set afterwards.
TEST_F(EnemiesTest, WaveListWithoutSpawnsIsDefeatedAtOnceAndAStageEndStopsSpawning) {
    int defeated = 0;
    auto* empty = MakeSpawner(0.f, 20.f, {Interval(5.f), Multiplier(2.f)});
    empty->EnemiesDefeated().Add(this, [&defeated] { ++defeated; });
    Frames(2);
    EXPECT_EQ(defeated, 1);
    EXPECT_FLOAT_EQ(empty->HealthMultiplier(), 2.f);
    // The first spawner is removed and a frame run before the second one starts, so the two never
    // work side by side while sharing the same counter.
    engine::Destroy(empty->GetGameObject());
    Frames(1);

    auto* spawner = MakeSpawner(0.f, 20.f, {Spawn("Walker", 5)});
    spawner->EnemiesDefeated().Add(this, [&defeated] { ++defeated; });
    // At 1.5 s the walkers of 0 s and 1 s are out and three of the five are still to come.
    Frames(kSecond + kSecond / 2);
    ASSERT_EQ(Living().size(), 2u);
    EventBus::LevelFailed().Raise(1);
    for (auto* e : Living()) e->DieOnFail();
    // Five more seconds cover the times at which the other three walkers were due. An empty
    // registry then shows both that none of them came and that the two dead ones are gone.
    Frames(5 * kSecond);
    EXPECT_EQ(Objects<Enemy>::GetList().size(), 0u);
    EXPECT_EQ(defeated, 1);  // only the empty list's
}

// A spawn entry without an enemy config fails, yet still uses up its wait. The total has to drop
// the failures, or the stage would wait for deaths that cannot happen.
TEST_F(EnemiesTest, AKindThatCannotSpawnDoesNotHoldTheStageOpen) {
    engine::LogCapture log;
    int defeated = 0;
    EnemySpawnInfo missing;
    missing.Type = ActionType::Spawn;
    missing.Amount = 2;
    // A negative amount must not cancel out the walker either.
    auto* spawner = MakeSpawner(0.f, 20.f, {missing, Spawn("Walker", -1), Spawn("Walker", 1)});
    spawner->EnemiesDefeated().Add(this, [&defeated] { ++defeated; });
    Frames(2 * kSecond + kSecond / 2);  // the walker comes after the two failed spawns' waits
    // Only the walker is left in the total: neither the two failed spawns nor the negative amount
    // count.
    EXPECT_EQ(spawner->TotalEnemies(), 1);
    EXPECT_EQ(defeated, 0);
    Living().at(0)->DieOnFail();
    // The walker came at 2 s, so its wait ends at 3 s. This check is at 3.5 s, with both the death
    // and the wait behind it.
    Frames(kSecond);
    EXPECT_EQ(defeated, 1);
    EXPECT_TRUE(log.Contains("no enemy could be spawned"));
}

// Designer numbers where the wave arithmetic would overflow or never end: two amounts of 2e9 count
// as the largest total, an interval that is not a number is cut to the longest wait, and negative
// damage (a negative card factor) cannot heal an enemy.
TEST_F(EnemiesTest, WaveNumbersThatWouldOverflowOrStallTakeTheSafeForm) {
    // The sum of 4,000,000,000 does not fit an int, whose largest value is 2,147,483,647, so the
    // total is held there instead of wrapping to a negative number.
    auto* huge = MakeSpawner(0.f, 20.f, {Spawn("Walker", 2000000000), Spawn("Walker", 2000000000)});
    Frames(1);
    EXPECT_EQ(huge->TotalEnemies(), INT_MAX);
    // The spawner goes before its walker and the following seconds clear the field. The second
    // half picks enemies by their index in Living(), so a leftover walker would shift them.
    engine::Destroy(huge->GetGameObject());
    for (auto* e : Living()) e->DieOnFail();
    Frames(5 * kSecond);

    int defeated = 0;
    auto* spawner = MakeSpawner(0.f, 20.f, {Spawn("Walker", 1), Interval(std::numeric_limits<float>::infinity()),
                                            Spawn("Walker", 1)});
    spawner->EnemiesDefeated().Add(this, [&defeated] { ++defeated; });
    Frames(kSecond + kSecond / 2);
    // The first walker still has the default wait of one second, because the endless interval
    // comes after it in the list. The second walker therefore spawns at 1 s and is the one
    // followed by the longest wait.
    ASSERT_EQ(Living().size(), 2u);
    engine::LogCapture log;
    Living()[0]->DealDamage(-50.f);
    EXPECT_FALSE(Living()[0]->IsDead());
    EXPECT_TRUE(log.Contains("negative damage is ignored"));
    // The walkers are still far up the lane, but even at z 20 a share of 5/23 gets through, about
    // 217 of the 1000, which is enough to kill.
    Living()[0]->DealDamage(1000.f);
    EXPECT_EQ(Living().size(), 1u) << "the healed-looking hit changed nothing";
    // Living() leaves out the dead at once, so index 0 now means the second walker, although no
    // frame has run since the first one died.
    Living()[0]->DieOnFail();
    // The clock stands at 1.5 s here. A 600 s wait that began at 1 s ends at 601 s, between the
    // checks at 600.5 s and 602.5 s.
    Frames(599 * kSecond);
    EXPECT_EQ(defeated, 0) << "inside the longest wait, after the last spawn";
    Frames(2 * kSecond);
    EXPECT_EQ(defeated, 1);
}

// The multiplier is read when an enemy spawns. The first brute keeps 400 health although the value
// changes while it lives, and the second gets 400 * 3 = 1200. Both stand exactly at the
// scheduler's x of 1, without the sideways spread that normal enemies get.
TEST_F(EnemiesTest, HealthMultiplierReachesOnlyLaterSpawnsAndBossesSpawnAtTheSchedulerX) {
    auto* spawner = MakeSpawner(1.f, 20.f, {Spawn("Brute", 1), Multiplier(3.f), Spawn("Brute", 1)}, 3.f, 0.5f);
    Frames(kSecond);
    auto living = Living();
    ASSERT_EQ(living.size(), 2u);
    EXPECT_FLOAT_EQ(living[0]->MaxHealth(), 400.f);
    EXPECT_FLOAT_EQ(living[1]->MaxHealth(), 1200.f);
    for (auto* e : living) EXPECT_FLOAT_EQ(e->GetTransform()->Position().x, 1.f);
    (void)spawner;
}

TEST_F(EnemiesTest, StageDifficultyScalesHealthAndDamage) {
    Asset("Parameters/LevelsParameters", R"({"type": "LevelsParameters", "levels": [],
        "difficulty": [{"healthMultiplier": 2, "damageMultiplier": 3}, {"healthMultiplier": 5, "damageMultiplier": 5}]})");
    // The wave multiplier of 1.5 comes on top of the stage's own factors. One frame has to run
    // before the spawn below, so that the action has been carried out by then.
    auto* spawner = MakeSpawner(0.f, 20.f, {Multiplier(1.5f)});
    Frames(1);
    Enemy* boss = spawner->Spawn(*Config("Brute"));  // stage 1 without a game controller: the first row
    // 400 * 2 * 1.5 = 1200. The second difficulty row would give 3000, so a wrong row cannot pass
    // unnoticed.
    EXPECT_FLOAT_EQ(boss->MaxHealth(), 400.f * 2.f * 1.5f);
    EXPECT_FLOAT_EQ(boss->Health(), boss->MaxHealth());
    // The damage takes the stage factor of 3 but not the wave multiplier, which would make it 45.
    EXPECT_FLOAT_EQ(boss->Damage(), 30.f);
}

// The scheduler stands at x 1 and the line reaches 3 to either side, from -2 to 4. With an even
// spread, the chance that 40 spawns all miss the third below x 0 is (2/3)^40, about one in ten
// million, so the random positions do not make the test flaky.
TEST_F(EnemiesTest, NormalEnemiesSpreadOverTheSpawnLineWithARandomSize) {
    auto* spawner = MakeSpawner(1.f, 20.f);
    // Both limits start far outside the line, so the first enemy replaces them.
    float minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < 40; ++i) {
        Enemy* e = spawner->Spawn(*Config("Walker"));
        ASSERT_NE(e, nullptr);
        const float x = e->GetTransform()->Position().x;
        const float s = e->GetTransform()->LocalScale().x;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        EXPECT_GE(s, Enemy::MinScale);
        EXPECT_LE(s, Enemy::MaxScale);
        // Health follows the random size: a scale of 0.9 would give 90 of the base 100.
        EXPECT_FLOAT_EQ(e->MaxHealth(), 100.f * s);
    }
    EXPECT_GE(minX, -2.f);
    EXPECT_LE(maxX, 4.f);
    EXPECT_LT(minX, 0.f);  // both halves of the line are used
    EXPECT_GT(maxX, 2.f);
}

TEST_F(EnemiesTest, DamageFallsOffAlongTheLane) {
    // Scheduler at z 20: full damage at z <= 2, none at z >= 25, linear between.
    struct Case {
        float z;
        float taken;
    };
    // The lost share is (z - 2) / 23. At z 20 that is 18/23, leaving about 8.7 of the 40, and at z
    // 13.5 it is 11.5/23, exactly half. The points beyond both ends check that the share is held
    // between 0 and 1.
    const Case cases[] = {{-3.f, 40.f}, {2.f, 40.f}, {20.f, 40.f * (1.f - 18.f / 23.f)}, {13.5f, 20.f}, {25.f, 0.f}, {30.f, 0.f}};
    auto* spawner = MakeSpawner(0.f, 20.f);
    for (const Case& c : cases) {
        // A brute has exactly 400 health, while a walker's depends on its random size, so the loss
        // can be compared with a fixed number. No frame runs in the loop, so the enemy is hit at
        // the z it was put at.
        Enemy* e = spawner->Spawn(*Config("Brute"));
        e->GetTransform()->SetPosition({0.f, 0.f, c.z});
        auto* renderer = e->GetGameObject()->GetComponent<engine::MeshRenderer>();
        // Subtracting NaN would make the health NaN, and a comparison such as health <= 0 is false
        // for it.
        e->DealDamage(std::nanf(""));  // ignored: the enemy stays killable
        e->DealDamage(40.f);
        EXPECT_NEAR(e->Health(), 400.f - c.taken, 1e-3f) << "z " << c.z;
        EXPECT_FLOAT_EQ(renderer->EmissionColor().r, 0.75f) << "the flash plays even for no damage, z " << c.z;
    }
}

TEST_F(EnemiesTest, HitFlashFadesAndANewHitRestartsIt) {
    auto* spawner = MakeSpawner(0.f, 20.f);
    Enemy* e = spawner->Spawn(*Config("Brute"));
    auto* renderer = e->GetGameObject()->GetComponent<engine::MeshRenderer>();
    e->DealDamage(1.f);
    // Ten frames are a sixth of a second, which is part of the way through the fade.
    Frames(10);
    const float mid = renderer->EmissionColor().r;
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 0.75f);
    e->DealDamage(1.f);
    // The second hit sets the full flash at once, without a frame in between, and does not add to
    // the glow that is left.
    EXPECT_FLOAT_EQ(renderer->EmissionColor().r, 0.75f);
    Frames(30);
    EXPECT_FLOAT_EQ(renderer->EmissionColor().r, 0.f);
    // The fade brings the colour down to black but leaves alpha at 1.
    EXPECT_FLOAT_EQ(renderer->EmissionColor().a, 1.f);
    // The flash belongs to this enemy's renderer. Written into the shared material, it would light
    // up other objects that use the same one. Without a shared material the check passes with 0.
    EXPECT_FLOAT_EQ(renderer->SharedMaterial() ? renderer->SharedMaterial()->emissionColor.r : 0.f, 0.f);
}

// The death is raised inside DealDamage, while the object itself stays until the end of the frame.
// Code that runs in the same frame can therefore still meet the dead enemy in the registry and has
// to ask IsDead().
TEST_F(EnemiesTest, AKillDiesOnceInsideTheHitAndLeavesTheRegistryAtFrameEnd) {
    auto* spawner = MakeSpawner(0.f, 20.f);
    Enemy* e = spawner->Spawn(*Config("Walker"));
    e->GetTransform()->SetPosition({0.f, 0.f, 2.f});
    int own = 0;
    e->Death().Add(this, [&own] { ++own; });
    // The reference turns false once the enemy is destroyed. The raw pointer must not be used
    // after that frame.
    engine::Ref<Enemy> ref(e);
    e->DealDamage(1000.f);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].enemy, e);
    EXPECT_TRUE(deaths[0].rewarded);
    EXPECT_TRUE(e->IsDead());
    EXPECT_EQ(Objects<Enemy>::GetList().size(), 1u);  // still listed until the frame ends
    // Neither a second hit nor a stage failure may raise the death again, or the spawner would
    // count one enemy twice.
    e->DealDamage(5.f);
    e->DieOnFail();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(deaths.size(), 1u);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Objects<Enemy>::GetList().size(), 0u);
    EXPECT_EQ(spawner->DeadEnemies(), 1);
}

TEST_F(EnemiesTest, ADyingEnemyStaysListedThroughItsDeathAnimation) {
    Kind("Slow", 0, 10.f, R"(, "animateDeath": true, "destroyDelay": 0.5)");
    auto* spawner = MakeSpawner(0.f, 20.f);
    Enemy* e = spawner->Spawn(*Config("Slow"));
    engine::Ref<Enemy> ref(e);
    // At the spawn point about 5/23 of the hit counts, roughly 21.7, which is still more than this
    // kind's 10 health.
    e->DealDamage(100.f);
    // The two checks lie at 0.25 s and 0.75 s, on either side of the 0.5 s destroy delay.
    Frames(kSecond / 4);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(e->IsDead());
    EXPECT_EQ(Objects<Enemy>::GetList().size(), 1u);
    e->DieOnFail();  // changes nothing but the reward flag
    // The flag can still change after the death event has gone out, so a listener that reads it
    // later sees false, although the event is not raised a second time.
    EXPECT_FALSE(e->IsRewarded());
    EXPECT_EQ(deaths.size(), 1u);
    Frames(kSecond / 2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Objects<Enemy>::GetList().size(), 0u);
}

// The line lies at z 3. Starting from 3.1, an enemy would need 6 units per second to cross it
// within the one frame, so the first check sees it alive. From 2.9 it is already past the line and
// dies in the next update.
TEST_F(EnemiesTest, WalkingIntoTheHeroLineIsAnUnrewardedDeathThatStillCounts) {
    auto* spawner = MakeSpawner(0.f, 20.f);
    Enemy* e = spawner->Spawn(*Config("Walker"));
    e->GetTransform()->SetPosition({0.f, 0.f, 3.1f});  // attack range 1 + 2: not yet
    Frames(1);
    EXPECT_TRUE(deaths.empty());
    e->GetTransform()->SetPosition({0.f, 0.f, 2.9f});
    Frames(1);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_FALSE(deaths[0].rewarded);
    EXPECT_EQ(spawner->DeadEnemies(), 1);
}

// At z 2.5 a walker would die on the hero line, while a ranged kind stops there and lives on. Its
// strike comes from the clip's "Fire" event, which the interceptor passes to the enemy.
TEST_F(EnemiesTest, RangedEnemyStopsAndTriggersAttacksAtItsFireRate) {
    auto* spawner = MakeSpawner(0.f, 20.f);
    Enemy* e = spawner->Spawn(*Config("Archer"));
    auto* animator = e->GetGameObject()->AddComponent<engine::Animator>();
    (void)animator;
    auto* interceptor = e->GetGameObject()->GetComponent<Animations::AnimationEventsInterceptor>();
    ASSERT_NE(interceptor, nullptr);
    // Exactly one subscription: a second one would make a single clip event strike twice.
    EXPECT_EQ(interceptor->SubscriberCount(Enemy::FireEventName), 1u);
    e->GetTransform()->SetPosition({0.f, 0.f, 2.5f});
    Frames(kSecond);
    EXPECT_TRUE(e->IsStopped());
    EXPECT_FALSE(e->IsDead());
    EXPECT_TRUE(deaths.empty());
    // Turned toward a yaw of 180 degrees (forward along -z).
    const glm::vec3 forward = e->GetTransform()->Rotation() * glm::vec3(0.f, 0.f, 1.f);
    EXPECT_NEAR(forward.z, -1.f, 1e-3f);
    interceptor->OnAnimationEvent("Fire", "");  // the clip's hit: no hero here, nothing breaks
    EXPECT_FALSE(e->IsDead());
}

// A ranged hit shows a red number of its damage where the enemy stands; a "Fire" event raised by
// a dead enemy's clip hurts nobody and shows nothing.
TEST_F(EnemiesTest, ADeadEnemysFireEventHurtsNobody) {
    // The recorder has to exist before the hit so that it receives the number.
    Corvane::testing::RecordingFloatingNumbers numbers;
    auto* hero = MakeHero(25.f);
    auto* spawner = MakeSpawner(0.f, 20.f);
    Enemy* archer = spawner->Spawn(*Config("Archer"));
    archer->GetTransform()->SetPosition({0.f, 0.f, 2.5f});
    Frames(1);
    auto* relay = archer->GetGameObject()->GetComponent<Animations::AnimationEventsInterceptor>();
    // The test raises the event itself in place of a playing clip: one strike of 10 takes the hero
    // from 25 to 15.
    relay->OnAnimationEvent("Fire", "");
    EXPECT_FLOAT_EQ(hero->Health(), 15.f);
    const std::vector<Corvane::testing::RecordingFloatingNumbers::Number> shown = {
        {10.f, archer->GetTransform()->Position(), true}};
    EXPECT_EQ(numbers.Numbers(), shown);
    archer->DealDamage(1e6f);
    // Cleared after the killing hit, so what is recorded from here on can come only from the dead
    // archer's event. The relay can still be used because no frame has run since the death.
    numbers.Clear();
    relay->OnAnimationEvent("Fire", "");
    EXPECT_FLOAT_EQ(hero->Health(), 15.f);
    EXPECT_TRUE(numbers.Numbers().empty());
}

// Whatever a field's multiplier, the speed in it is a number of at least 0, and leaving the last
// field gives back exactly the speed from before the first.
TEST_F(EnemiesTest, AnyMultiplierSlowsToAValidSpeedAndLeavingRestoresItExactly) {
    auto [e, agent] = Runner();
    auto* field = engine::GameObject::Create("Field")->AddComponent<Bullets::SlowDownField>();
    agent->SetSpeed(2.7f);
    struct Case {
        float multiplier, inside;
    };
    // 2.7 * 0.3 = 0.81, and a negative product is held at 0. NaN and infinity leave the speed as
    // it was, and so does 2e38: 2.7 times that is 5.4e38, above the largest float of about 3.4e38,
    // so the product is infinite too.
    for (const Case& c : {Case{0.3f, 0.81f}, Case{0.f, 0.f}, Case{-2.f, 0.f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 2.7f},
                          Case{std::numeric_limits<float>::infinity(), 2.7f}, Case{2e38f, 2.7f}}) {
        SCOPED_TRACE(c.multiplier);
        e->SetSlowDown(field, true, c.multiplier);
        EXPECT_FLOAT_EQ(agent->Speed(), c.inside);
        e->SetSlowDown(field, false, c.multiplier);
        // This compares exactly, not within a tolerance. Dividing the multiplier out again could
        // be off by a rounding step and would have no answer for 0, so the earlier speed has to be
        // kept and put back.
        EXPECT_EQ(agent->Speed(), 2.7f);
    }
}

// Fields are told apart by identity, not by a count of calls. Entering the same field twice counts
// once, and the speed is 3 * 0.5 = 1.5 however many fields overlap, not 0.75 or 0.375.
TEST_F(EnemiesTest, OverlappingSlowFieldsSlowOnceAndTheLastToLeaveRestores) {
    auto [e, agent] = Runner();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->Speed(), 3.f);
    auto* a = engine::GameObject::Create("A")->AddComponent<Bullets::SlowDownField>();
    auto* b = engine::GameObject::Create("B")->AddComponent<Bullets::SlowDownField>();
    e->SetSlowDown(a, true, 0.5f);
    e->SetSlowDown(a, true, 0.5f);
    e->SetSlowDown(b, true, 0.5f);
    EXPECT_FLOAT_EQ(agent->Speed(), 1.5f);
    // One exit takes field a out although it was entered twice. The slow-down stays because b
    // still holds the enemy.
    e->SetSlowDown(a, false, 0.5f);
    EXPECT_FLOAT_EQ(agent->Speed(), 1.5f);
    e->SetSlowDown(a, false, 0.5f);  // not inside any more: nothing
    EXPECT_FLOAT_EQ(agent->Speed(), 1.5f);
    e->SetSlowDown(b, false, 0.5f);
    EXPECT_FLOAT_EQ(agent->Speed(), 3.f);
}

TEST_F(EnemiesTest, StrikesReachTheHeroAndItsDeathStopsTheWaves) {
    auto* hero = MakeHero(25.f);
    ASSERT_NE(hero, nullptr);
    int defeated = 0;
    auto* spawner = MakeSpawner(0.f, 20.f, {Spawn("Walker", 10)});
    spawner->EnemiesDefeated().Add(this, [&defeated] { ++defeated; });
    Frames(1);
    // Spawned by hand next to the wave list, which has released its first walker by now.
    Enemy* archer = spawner->Spawn(*Config("Archer"));
    archer->GetTransform()->SetPosition({0.f, 0.f, 2.5f});
    Frames(1);
    archer->GetGameObject()->GetComponent<Animations::AnimationEventsInterceptor>()->OnAnimationEvent("Fire", "");
    EXPECT_FLOAT_EQ(hero->Health(), 15.f);  // one ranged hit of 10
    // Each walker that reaches the line costs 10, so 15 becomes 5 and the second walker kills.
    // Taking the maximum with 0 accepts a health that ends below zero.
    for (float expected : {5.f, 0.f}) {  // walkers walking into the line
        spawner->Spawn(*Config("Walker"))->GetTransform()->SetPosition({0.f, 0.f, 0.f});
        Frames(1);
        EXPECT_FLOAT_EQ(std::max(hero->Health(), 0.f), expected);
    }
    EXPECT_TRUE(hero->IsDead());
    // Dead and living are added up because a walker may die on the line during the wait, which
    // moves it from one group to the other without changing the sum.
    const size_t spawned = deaths.size() + Living().size();
    Frames(5 * kSecond);
    EXPECT_EQ(deaths.size() + Living().size(), spawned);  // no spawns after the hero's death
    // The hero's death ends the waves without counting as a victory.
    EXPECT_EQ(defeated, 0);
}

TEST_F(EnemiesTest, ShippedKindsSpawnWalkAndLeaveTheirEffectBehind) {
    // From here on, configs load from the shipped content, so the test covers the real data of the
    // four kinds and not the fixture's small ones.
    engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    engine::LogCapture log;
    auto* spawner = MakeSpawner(0.f, 20.f);
    for (const char* name : {"Walker", "Spitter", "Brute", "Overlord"}) {
        auto config = engine::Resources::Load<EnemyConfig>(std::string("Configs/Enemies/") + name);
        ASSERT_TRUE(config) << name;
        Enemy* e = spawner->Spawn(*config);
        ASSERT_NE(e, nullptr) << name;
        auto* agent = e->GetGameObject()->GetComponent<engine::NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_FLOAT_EQ(agent->Speed(), config->MovementSpeed()) << name;
        auto* relay = e->GetGameObject()->GetComponent<Animations::AnimationEventsInterceptor>();
        ASSERT_NE(relay, nullptr);
        EXPECT_EQ(relay->SubscriberCount("Fire"), 1u) << name;
        engine::Ref<Enemy> ref(e);
        e->GetTransform()->SetPosition({0.f, 0.f, 2.f});
        e->DealDamage(1e6f);
        // The enemy must still exist after 20 frames, a third of a second, and be gone after 40,
        // so each kind's death has to last between those two times.
        Frames(20);
        EXPECT_TRUE(ref) << name << " plays its death first";
        Frames(20);
        EXPECT_FALSE(ref) << name;
    }
    // Enemies spawned directly are counted when they die, even though the wave list is empty.
    EXPECT_EQ(spawner->DeadEnemies(), 4);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// A screen controller holding a gameplay screen with its stage bar, and a floating bar template.
class EnemyBarsTest : public EnemiesTest {
protected:
    // The types are registered before the templates that name them are loaded and instantiated.
    // The stage bar starts inactive, so a test that finds it active knows that a boss has switched
    // it on.
    void SetUp() override {
        EnemiesTest::SetUp();
        engine::RegisterUiTypes();
        RegisterGameUiTypes();
        Asset("Templates/Bar", R"({"type": "Template", "name": "Bar", "rect": {},
            "components": [{"type": "Slider"}, {"type": "HealthBarHUD", "slider": "@:Slider"}]})");
        Asset("Parameters/GeneralParameters", R"({"type": "GeneralParameters", "healthBarHUDTemplate": "Templates/Bar"})");
        Asset("Templates/UI", R"({"type": "Template", "name": "UI", "rect": {},
            "components": [{"type": "Canvas"}, {"type": "UIController", "screensRoot": "@Screens", "hudLayer": "@HUD"}],
            "children": [
              {"name": "Screens", "rect": {}, "children": [
                {"name": "Gameplay", "rect": {}, "components": [{"type": "FadeGroup"}, {"type": "Animator"}, {"type": "GameplayScreenUI"}], "children": [
                  {"name": "StageBar", "active": false, "rect": {},
                   "components": [{"type": "StageHealthBarHUD", "titleText": "@Screens/Gameplay/StageBar/Title:Text"}],
                   "children": [{"name": "Title", "rect": {}, "components": [{"type": "Text"}]}]}]}]},
              {"name": "HUD", "rect": {}}]})");
        engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/UI"));
        ui = UI::UIController::Instance();
        ASSERT_NE(ui, nullptr);
        // The search has to include inactive objects, since the bar is switched off at this point.
        bar = ui->GetGameObject()->GetComponentsInChildren<UI::StageHealthBarHUD>(true).at(0);
    }
    UI::UIController* ui = nullptr;
    UI::StageHealthBarHUD* bar = nullptr;
};

// The one stage bar shows the boss that spawned last, but the death of either boss hides it. It
// does not come back for the survivor, not even when that one is hit.
TEST_F(EnemyBarsTest, TwoBossesShareTheStageBarAndTheFirstDeathHidesIt) {
    Kind("Tyrant", 2, 300.f, "");
    auto* spawner = MakeSpawner(0.f, 20.f);
    Enemy* first = spawner->Spawn(*Config("Brute"));
    EXPECT_TRUE(bar->GetGameObject()->ActiveInHierarchy());
    auto* title = bar->GetGameObject()->GetComponentsInChildren<engine::Text>(true).at(0);
    EXPECT_EQ(title->GetText(), "Brute");
    Enemy* second = spawner->Spawn(*Config("Tyrant"));
    EXPECT_EQ(title->GetText(), "Tyrant");
    // Moved to where hits count in full. At the spawn point about 217 of the 1000 would get
    // through and the brute's 400 health would survive it.
    first->GetTransform()->SetPosition({0.f, 0.f, 0.f});
    first->DealDamage(1000.f);
    EXPECT_FALSE(bar->GetGameObject()->ActiveInHierarchy());
    second->GetTransform()->SetPosition({0.f, 0.f, 0.f});
    second->DealDamage(10.f);  // still fed, still hidden
    EXPECT_FALSE(bar->GetGameObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(second->Health(), 290.f);
}

// A mini boss gets a floating bar of its own under the HUD layer, made from the template named in
// the general parameters. Normal enemies get none, so the number of bars stays at one after the
// walker spawns.
TEST_F(EnemyBarsTest, MiniBossBarLivesUnderTheHudLayerUntilTheDeath) {
    Kind("Chief", 1, 100.f, "");
    auto* spawner = MakeSpawner(0.f, 20.f);
    Enemy* chief = spawner->Spawn(*Config("Chief"));
    auto bars = ui->HUDLayer()->GetGameObject()->GetComponentsInChildren<UI::HealthBarHUD>(true);
    ASSERT_EQ(bars.size(), 1u);
    engine::Ref<UI::HealthBarHUD> hud(bars[0]);
    EXPECT_EQ(hud->Target(), nullptr);  // the kind names no pivot
    Enemy* normal = spawner->Spawn(*Config("Walker"));
    (void)normal;
    EXPECT_EQ(ui->HUDLayer()->GetGameObject()->GetComponentsInChildren<UI::HealthBarHUD>(true).size(), 1u);
    chief->GetTransform()->SetPosition({0.f, 0.f, 0.f});
    chief->DealDamage(40.f);
    // 100 - 40 leaves 60 of 100, shown as 0.6.
    EXPECT_FLOAT_EQ(hud->Slider()->Value(), 0.6f);
    chief->DealDamage(1000.f);  // the killing hit still reaches the bar, which goes at the frame end
    ASSERT_TRUE(hud);
    EXPECT_FLOAT_EQ(hud->Slider()->Value(), 0.f);
    Frames(1);
    EXPECT_FALSE(hud);
}

}  // namespace
}  // namespace Corvane::Enemies::testing
