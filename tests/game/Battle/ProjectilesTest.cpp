// Bullets, missiles and slowing fields against standing enemies on the headless frame step.
#include "TurretsFixture.h"

#include "Battle/Bullets/Bullet.h"
#include "Battle/Bullets/Missle.h"
#include "Battle/Bullets/SlowDownField.h"

#include "engine/core/Random.h"
#include "support/BattleSeams.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace Corvane::Turrets::testing {
namespace {

using Bullets::Bullet;
using Bullets::Missle;
using Bullets::SlowDownField;

// Puts bullets, missiles and slowing fields among standing enemies and checks whom they hurt, by
// how much, and when they vanish. A test places its enemies, makes a projectile through the
// helpers here or from a template, sets its numbers, then steps time with Frames, 60 to the game
// second. Results are read back as lost health, agent speed, or a Ref that turns false once its
// object is destroyed. The numbers have to be set before the first Frames, as flight and hits
// happen there.
class ProjectilesTest : public TurretsTest {
protected:
    // The bullet is launched with the template's values; the caller sets damage and the rest
    // before stepping a frame. Template speed is 30, so a direction of length 1 covers 0.5 units a
    // frame.
    static Bullet* Shoot(glm::vec3 from, glm::vec3 direction) {
        auto* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Bullet"));
        go->GetTransform()->SetPosition(from);
        auto* bullet = go->GetComponent<Bullet>();
        bullet->Launch(direction);
        return bullet;
    }
    // The fire rate travels in the template's JSON, written anew on every call, while the other
    // values go through setters. Starting 0.01 short of the target at speed 1000, about 16.7 units
    // a frame, the field arrives almost at once.
    static SlowDownField* Field(glm::vec3 at, float duration, float fireRate = 1.f) {
        Asset("Templates/Field", fmt::format(R"({{"type":"Template","name":"Field","components":[
              {{"type":"SlowDownField","speed":1000,"fireRate":{}}}]}})",
                                             fireRate));
        auto* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Field"));
        go->GetTransform()->SetPosition(at + glm::vec3(0.f, 0.f, -0.01f));
        auto* field = go->GetComponent<SlowDownField>();
        field->SetTarget(at);
        field->SetDamage(7.f);
        field->SetRange(2.f);
        field->SetDuration(duration);
        field->SetMovementSpeedMultiplier(0.5f);
        return field;
    }
    // Reads the navigation agent, where a slowdown shows; an unslowed enemy of the fixture gives
    // 4.
    static float Speed(const Enemies::Enemy* e) { return e->GetGameObject()->GetComponent<engine::NavMeshAgent>()->Speed(); }
};

// A full bullet explodes around its hit (never on the enemy it hit); a side bullet deals half,
// is drawn at half size and never explodes.
TEST_F(ProjectilesTest, BulletHitsOnceAndOnlyAFullBulletExplodes) {
    for (bool side : {false, true}) {
        Enemies::Enemy* hit = Foe({0.f, 0.f, 1.f});
        // Its sphere of radius 1 begins at x = 0.5, beside the bullet's line at x = 0, so damage
        // here can come only from the blast.
        Enemies::Enemy* near = Foe({1.5f, 0.f, 1.f});
        Enemies::Enemy* far = Foe({6.f, 0.f, 1.f});
        Bullet* bullet = Shoot({0.f, 0.f, -2.f}, {0.f, 0.f, 1.f});
        engine::Ref<Bullet> ref(bullet);
        bullet->SetDamage(10.f);
        bullet->SetPenetrations(1);
        bullet->SetIsSubbulet(side);
        bullet->SetIsExplosionEnabled(true);
        bullet->SetExplosionChance(1.f);
        bullet->SetExplosionRadius(2.f);
        Frames(1);
        // Read after one frame, while the bullet is at z = -1.5 and still short of the sphere that
        // begins at z = 0; later the raw pointer would dangle.
        EXPECT_FLOAT_EQ(bullet->GetTransform()->LocalScale().x, side ? 0.5f : 1.f);
        Frames(15);
        EXPECT_FALSE(ref) << "removed at its only penetration";
        EXPECT_FLOAT_EQ(Taken(hit), side ? 5.f : 10.f);
        EXPECT_FLOAT_EQ(Taken(near), side ? 0.f : 10.f);
        EXPECT_FLOAT_EQ(Taken(far), 0.f);
        // Both passes share one world, so these enemies must be gone before the next bullet flies;
        // the extra frame lets the destruction take place.
        for (auto* e : {hit, near, far}) engine::Destroy(e->GetGameObject());
        Frames(1);
    }
}

// A full bullet's hit explodes when the roll is at most the chance (0.4 here). Its numbers come in
// order: the hit's at the hit point, then one at each enemy the blast reaches.
TEST_F(ProjectilesTest, TheExplosionRollMeetsTheChanceAndTheNumbersComeInOrder) {
    struct Case {
        float roll;
        bool explodes;
    };
    for (const Case& c : {Case{0.f, true}, Case{0.4f, true}, Case{0.41f, false}, Case{1.f, false}}) {
        SCOPED_TRACE(c.roll);
        // Ends the world gtest set up, or the last case's, and starts a fresh one; the final SetUp
        // is matched by gtest's own TearDown.
        TearDown();
        SetUp();
        Corvane::testing::ScriptedBattleRandom roll({c.roll});
        Corvane::testing::RecordingFloatingNumbers numbers;
        Enemies::Enemy* hit = Foe({0.f, 0.f, 1.f});
        Enemies::Enemy* near = Foe({1.5f, 0.f, 1.f});
        Bullet* bullet = Shoot({0.f, 0.f, -2.f}, {0.f, 0.f, 1.f});
        bullet->SetDamage(10.f);
        bullet->SetPenetrations(1);
        bullet->SetIsExplosionEnabled(true);
        bullet->SetExplosionChance(0.4f);
        bullet->SetExplosionRadius(2.f);
        Frames(16);
        // One roll for the one direct hit, whether or not it explodes; the enemy caught in the
        // blast draws none.
        EXPECT_EQ(roll.Made(), 1u);
        EXPECT_FLOAT_EQ(Taken(near), c.explodes ? 10.f : 0.f);
        ASSERT_EQ(numbers.Numbers().size(), c.explodes ? 2u : 1u);
        const auto& first = numbers.Numbers()[0];
        EXPECT_FLOAT_EQ(first.damage, 10.f);
        EXPECT_FALSE(first.red);
        EXPECT_NEAR(first.position.x, 0.f, 0.15f);  // where the sweep met the hit enemy
        EXPECT_LT(first.position.z, 1.f);
        if (c.explodes)
            EXPECT_EQ(numbers.Numbers()[1], (Corvane::testing::RecordingFloatingNumbers::Number{
                                                10.f, near->GetTransform()->Position(), false}));
        (void)hit;
    }
}

TEST_F(ProjectilesTest, PenetratingBulletPassesThroughAndExpiresAfterTwoSeconds) {
    std::vector<Enemies::Enemy*> row{Foe({0.f, 0.f, 0.f}), Foe({0.f, 0.f, 1.5f}), Foe({0.f, 0.f, -1.5f})};
    Bullet* bullet = Shoot({0.f, 0.f, -4.f}, {0.f, 0.f, 0.5f});  // a short direction: 15 units/s
    engine::Ref<Bullet> ref(bullet);
    bullet->SetDamage(4.f);
    bullet->SetPenetrations(5);
    // One second at 0.25 units a frame carries the bullet from z = -4 to 11, past the whole row.
    // It spends several frames inside each sphere yet hurts each enemy once, and 5 penetrations
    // less 3 hits leave 2.
    Frames(60);
    for (auto* e : row) EXPECT_FLOAT_EQ(Taken(e), 4.f);
    EXPECT_TRUE(ref);
    EXPECT_EQ(bullet->Penetrations(), 2);
    Frames(61);
    EXPECT_FALSE(ref);
}

TEST_F(ProjectilesTest, NothingMovesOrExpiresAtTimeScaleZero) {
    Bullet* bullet = Shoot({0.f, 0.f, -4.f}, {0.f, 0.f, 1.f});
    engine::Ref<Bullet> ref(bullet);
    engine::Time::SetTimeScale(0.f);
    // Over 3 s of frames, longer than the 2 s life, so the life must be counted in game time.
    Frames(200);
    EXPECT_TRUE(ref);
    EXPECT_FLOAT_EQ(bullet->GetTransform()->Position().z, -4.f);
    engine::Time::SetTimeScale(1.f);
    Frames(121);
    EXPECT_FALSE(ref);
}

TEST_F(ProjectilesTest, MissileBlastFallsToHalfAtTheEdge) {
    struct Case {
        float distance, expected;
    };
    // The loss is linear in distance: at 1 of radius 2 a quarter of 40 is gone, leaving 30.
    for (const Case& c : {Case{0.f, 40.f}, Case{1.f, 30.f}, Case{2.f, 20.f}})
        EXPECT_FLOAT_EQ(Missle::BlastDamage(40.f, c.distance, 2.f), c.expected) << c.distance;
    EXPECT_FLOAT_EQ(Missle::BlastDamage(40.f, 0.f, 0.f), 40.f);  // a point blast is not 0/0
}

TEST_F(ProjectilesTest, MissilePathStartsThreeAheadStaysAboveLaunchAndEndsAtTheTarget) {
    const glm::vec3 p(0.f, 1.f, 0.f), f(0.f, 0.f, 1.f), target(1.f, 0.f, 1.f);  // less than 3 ahead
    engine::Random a, b;
    a.Seed(1);
    b.Seed(2);
    const auto path = Missle::BuildPath(p, f, target, a);
    EXPECT_EQ(path[0], glm::vec3(0.f, 1.f, 3.f));
    EXPECT_EQ(path[5], target);
    // Point 5 is left out because the target itself lies at y = 0, below the launch height of 1.
    for (int i = 1; i <= 4; ++i) EXPECT_GE(path[i].y, p.y) << i;
    EXPECT_NE(Missle::BuildPath(p, f, target, b)[2], path[2]);
}

// The blast at the end of the path hits everyone within its radius; a blast of radius 0 still
// gives the enemy at its very centre the full damage.
TEST_F(ProjectilesTest, MissileFliesToItsPointAndBlastsEveryoneInRadius) {
    for (float radius : {2.f, 0.f}) {
        SCOPED_TRACE(radius);
        TearDown();
        SetUp();
        Asset("Templates/Missle", R"({"type":"Template","name":"Missle","components":[{"type":"Missle","speed":20}]})");
        Enemies::Enemy* centre = Foe({0.f, 0.f, 2.f});
        Enemies::Enemy* outside = Foe({3.f, 0.f, 2.f});
        auto* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Missle"));
        engine::Ref<Missle> missle(go->GetComponent<Missle>());
        missle->SetTarget(centre->GetTransform()->Position());
        missle->SetDamage(50.f);
        missle->SetExplosionRadius(radius);
        Frames(60);
        // With radius 2 the fall-off costs 12.5 damage per unit, so the tolerance of 0.5 allows a
        // blast about 0.04 off centre.
        EXPECT_NEAR(Taken(centre), 50.f, 0.5f);
        EXPECT_FLOAT_EQ(Taken(outside), 0.f);
        EXPECT_TRUE(missle);
        Frames(190);
        EXPECT_FALSE(missle) << "removed 3 s after the blast";
    }
}

TEST_F(ProjectilesTest, FieldSlowsNormalEnemiesInsideOnceAndReleasesThem) {
    Enemies::Enemy* foe = Foe({0.f, 0.f, 1.f});
    Enemies::Enemy* boss = Foe({1.f, 0.f, 1.f}, "Brute");
    SlowDownField* first = Field({0.f, 0.f, 1.f}, 3.f);
    SlowDownField* second = Field({0.5f, 0.f, 1.f}, 1.f);
    engine::Ref<SlowDownField> firstRef(first), secondRef(second);
    Frames(3);
    EXPECT_TRUE(first->IsPlanted());
    EXPECT_FLOAT_EQ(Speed(foe), 2.f);  // two fields, slowed once
    EXPECT_FLOAT_EQ(Speed(boss), 4.f);
    Frames(60);
    EXPECT_FLOAT_EQ(Taken(boss), 14.f);  // a tick of each field
    Frames(20);  // the second field is gone
    EXPECT_FALSE(secondRef);
    EXPECT_FLOAT_EQ(Speed(foe), 2.f);
    foe->GetTransform()->SetPosition({10.f, 0.f, 1.f});
    Frames(1);
    EXPECT_FLOAT_EQ(Speed(foe), 4.f);
    foe->GetTransform()->SetPosition({0.f, 0.f, 1.f});
    Frames(1);
    EXPECT_FLOAT_EQ(Speed(foe), 2.f);
    // Brings the total to 235 frames, about 3.9 s, past the first field's 3 s; its end must give
    // back the speed of an enemy still inside.
    Frames(150);
    EXPECT_FALSE(firstRef);
    EXPECT_FLOAT_EQ(Speed(foe), 4.f);
}

TEST_F(ProjectilesTest, FieldShorterThanItsRateNeverDamages) {
    Enemies::Enemy* foe = Foe({0.f, 0.f, 1.f});
    // The first tick waits a full interval of 1 s after planting, and the field is gone at 0.5 s.
    engine::Ref<SlowDownField> field(Field({0.f, 0.f, 1.f}, 0.5f, 1.f));
    Frames(60);
    EXPECT_FALSE(field);
    EXPECT_FLOAT_EQ(Taken(foe), 0.f);
}

}  // namespace
}  // namespace Corvane::Turrets::testing
