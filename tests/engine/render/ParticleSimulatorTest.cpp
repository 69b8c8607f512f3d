/*
 * Runs the particle simulation in small fixed steps and compares counts, positions and looks with
 * values worked out by hand. Play must come first, since a new simulator is not alive; Step then
 * moves time on, and AppendTo hands out the billboards. The seed is given in each test, so runs
 * can be repeated exactly.
 */
#include "engine/render/ParticleSimulator.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Takes whole steps until the time is reached, so it may run up to about one step past it; the
// checks keep clear of that margin.
void Advance(ParticleSimulator& p, float seconds, float dt = 1.0f / 60.0f) {
    for (float t = 0; t < seconds; t += dt) p.Step(dt);
}

ParticleSettings OneShotBurst() {
    ParticleSettings s;
    s.looping = false;
    s.duration = 0.5f;
    s.emissionRate = 0;
    s.bursts = {{0.0f, 12}, {0.25f, 8}};
    s.lifetime = 0.4f;
    return s;
}

TEST(ParticleSimulator, OneShotEmitsItsBurstsAndDiesAfterTheLastLifetime) {
    ParticleSimulator p(OneShotBurst(), 7);
    EXPECT_FALSE(p.IsAlive());
    p.Play();
    EXPECT_EQ(p.ParticleCount(), 12u);  // the burst at time 0 goes off on Play
    // At 0.3 s both bursts are out, 12 + 8. By 0.6 s the first has died (at 0.4) and emission has
    // ended (at 0.5), while the second lives until 0.25 + 0.4 = 0.65 s. At 0.8 s nothing is left.
    Advance(p, 0.3f);
    EXPECT_EQ(p.ParticleCount(), 20u);
    Advance(p, 0.3f);
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsAlive()) << "the second burst still flies";
    Advance(p, 0.2f);
    EXPECT_FALSE(p.IsAlive());
}

TEST(ParticleSimulator, LoopingKeepsEmittingAtItsRateUntilStopped) {
    ParticleSettings s;
    s.emissionRate = 100;
    s.lifetime = 0.25f;
    s.duration = 0.1f;  // many short cycles: the rate must not drift across them
    ParticleSimulator p(s, 1);
    p.Play();
    Advance(p, 2.0f, 0.01f);
    EXPECT_TRUE(p.IsEmitting());
    EXPECT_NEAR(double(p.ParticleCount()), 25.0, 2.0);  // rate x lifetime
    p.Stop();
    Advance(p, 0.3f);
    EXPECT_FALSE(p.IsAlive());
}

TEST(ParticleSimulator, SameSeedSameParticlesAndGravityPullsThemDown) {
    ParticleSettings s = OneShotBurst();
    // Even a particle thrown straight up rises only 2 x 0.5 = 1 unit in half a second, while
    // gravity takes off about 0.5 x 20 x 0.25 = 2.5.
    s.gravity = {0, -20, 0};
    s.startSpeed = 2;
    s.lifetime = 2;
    ParticleSimulator a(s, 42), b(s, 42);
    a.Play();
    b.Play();
    Advance(a, 0.5f);
    Advance(b, 0.5f);
    std::vector<Billboard> ba, bb;
    a.AppendTo(ba);
    b.AppendTo(bb);
    ASSERT_EQ(ba.size(), bb.size());
    for (size_t i = 0; i < ba.size(); ++i) EXPECT_EQ(ba[i].position, bb[i].position);
    EXPECT_LT(ba[0].position.y, 0.0f);
}

TEST(ParticleSimulator, SizeAndColourFollowLifeAndSpreadStaysInTheCone) {
    ParticleSettings s;
    s.looping = false;
    s.emissionRate = 0;
    s.bursts = {{0, 50}};
    s.lifetime = 1;
    s.startSize = 2;
    s.endSizeFactor = 0;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    s.direction = {1, 0, 0};
    s.spreadAngle = 10;
    s.maxParticles = 30;
    ParticleSimulator p(s, 3);
    p.Play();
    EXPECT_EQ(p.ParticleCount(), 30u) << "capped";
    // Half of the one second life: size goes from 2 towards 0 and reads 1, and red and alpha are
    // both halfway from 1 to 0. The step also moves particles off the origin, without which
    // normalize below would have no direction to work on.
    p.Step(0.5f);
    std::vector<Billboard> out;
    p.AppendTo(out);
    for (const Billboard& b : out) {
        EXPECT_NEAR(b.size, 1.0f, 1e-4f);
        EXPECT_NEAR(b.color.r, 0.5f, 1e-4f);
        EXPECT_NEAR(b.color.a, 0.5f, 1e-4f);
        EXPECT_GE(glm::dot(glm::normalize(b.position), glm::vec3(1, 0, 0)), std::cos(glm::radians(10.0f)) - 1e-4f);
    }
}

}  // namespace
}  // namespace engine
