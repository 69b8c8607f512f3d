// Agents on the 10 x 40 lane, stepped on the fixed 1/60 s frame: arrival time at their speed, the
// lane edge, speed changes, stopping, disabling, time scale 0, crowding, clamped destinations,
// obstacles and placement off the mesh.
#include "NavTestSupport.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::NavMeshAgent;
using nav_test::NavTest;

TEST_F(NavTest, AgentReachesADestinationTwentyUnitsAwayInTheTimeItsSpeedAllowsAndNoSooner) {
    MakeLane();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 5.f});
    ASSERT_TRUE(agent->SetDestination({0.f, 0.f, 25.f}));
    Frames(1);
    EXPECT_NEAR(agent->RemainingDistance(), 20.f, 0.2f);
    glm::vec3 last = Pos(agent);
    float maxStep = 0.f;
    int frames = 1;
    // 20 units at 3.5 per second take about 5.7 s, more with the start and the braking.
    for (; frames < 5 * 60; ++frames) {
        Frames(1);
        maxStep = std::max(maxStep, Flat(Pos(agent) - last));
        last = Pos(agent);
    }
    EXPECT_LE(maxStep, 3.5f * kStep * 1.01f);
    EXPECT_GT(agent->RemainingDistance(), 1.f);
    EXPECT_GT(agent->GetTransform()->Forward().z, 0.99f);  // faces where it walks
    EXPECT_NEAR(Flat(agent->Velocity()), 3.5f, 0.05f);
    Frames(3 * 60);
    EXPECT_LT(glm::distance(Pos(agent), glm::vec3(0.f, 0.f, 25.f)), 0.2f);
    EXPECT_LT(agent->RemainingDistance(), 0.2f);
    EXPECT_LT(Flat(agent->Velocity()), 0.2f);
}

TEST_F(NavTest, AgentKeepsInsideTheLaneShrunkByItsRadiusAndOffMeshDestinationsAreClamped) {
    MakeLane();
    struct Case {
        glm::vec3 asked;
        glm::vec3 clamped;
    };
    // With radius 0.5 the walkable lane is x in [-4.5, 4.5], z in [0.5, 39.5].
    const Case cases[] = {
        {{20.f, 0.f, 30.f}, {4.5f, 0.f, 30.f}},
        {{-9.f, 0.f, 70.f}, {-4.5f, 0.f, 39.5f}},
        {{0.f, 6.f, 20.f}, {0.f, 0.f, 20.f}},
    };
    for (const Case& c : cases) {
        NavMeshAgent* agent = MakeAgent({0.f, 0.f, 10.f});
        ASSERT_TRUE(agent->SetDestination(c.asked));
        float widest = 0.f;
        for (int i = 0; i < 12 * 60; ++i) {
            Frames(1);
            widest = std::max(widest, std::abs(Pos(agent).x));
        }
        SCOPED_TRACE(c.asked.x);
        EXPECT_LT(glm::distance(agent->Destination(), c.clamped), 0.25f);
        EXPECT_LT(glm::distance(Pos(agent), c.clamped), 0.3f);
        EXPECT_LE(widest, 4.5f + 0.21f);
        engine::DestroyImmediate(agent->GetGameObject());
    }
    // Nowhere near the mesh: refused, the agent keeps still.
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 10.f});
    Frames(1);
    engine::LogCapture log;
    EXPECT_FALSE(agent->SetDestination({500.f, 0.f, 0.f}));
    EXPECT_TRUE(log.Contains("no navigation mesh near the destination"));
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavTest, SpeedChangedMidWalkTakesHoldAndStoppingHaltsWithoutDroppingThePath) {
    MakeLane();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 2.f});
    agent->SetDestination({0.f, 0.f, 38.f});
    Frames(60);
    agent->SetSpeed(1.f);
    Frames(20);  // braking at 8 per second squared takes a third of a second
    glm::vec3 from = Pos(agent);
    Frames(60);
    EXPECT_NEAR(Pos(agent).z - from.z, 1.f, 0.05f);
    agent->SetSpeed(5.f);
    Frames(60);
    from = Pos(agent);
    Frames(60);
    EXPECT_NEAR(Pos(agent).z - from.z, 5.f, 0.05f);

    agent->SetIsStopped(true);
    Frames(60);
    from = Pos(agent);
    Frames(60);
    EXPECT_LT(glm::distance(Pos(agent), from), 1e-3f);
    EXPECT_LT(Flat(agent->Velocity()), 1e-3f);
    EXPECT_TRUE(agent->HasPath());
    agent->SetIsStopped(false);
    Frames(60);
    EXPECT_GT(Pos(agent).z - from.z, 3.f);
}

TEST_F(NavTest, DisabledAgentNeitherMovesNorBlocksAndTimeScaleZeroFreezesEveryone) {
    MakeLane();
    NavMeshAgent* parked = MakeAgent({0.f, 0.f, 15.f}, 3.5f, "Parked");
    NavMeshAgent* walker = MakeAgent({0.f, 0.f, 5.f}, 3.5f, "Walker");
    parked->SetDestination({0.f, 0.f, 35.f});
    Frames(1);
    parked->SetEnabled(false);
    const glm::vec3 parkedAt = Pos(parked);
    EXPECT_FALSE(parked->IsOnNavMesh());
    EXPECT_EQ(parked->Velocity(), glm::vec3(0.f));

    walker->SetDestination({0.f, 0.f, 25.f});
    float drift = 0.f;
    for (int i = 0; i < 8 * 60; ++i) {
        Frames(1);
        drift = std::max(drift, std::abs(Pos(walker).x));
    }
    EXPECT_EQ(Pos(parked), parkedAt);
    EXPECT_LT(drift, 0.05f);  // walked straight through where the disabled agent stands
    EXPECT_NEAR(Pos(walker).z, 25.f, 0.2f);

    walker->SetDestination({0.f, 0.f, 5.f});
    Frames(30);
    engine::Time::SetTimeScale(0.f);
    const glm::vec3 walkerAt = Pos(walker);
    Frames(60);
    EXPECT_EQ(Pos(walker), walkerAt);
    engine::Time::SetTimeScale(1.f);
    Frames(10);
    EXPECT_LT(Pos(walker).z, walkerAt.z - 0.3f);
}

TEST_F(NavTest, TwoAgentsWalkingHeadOnPassWithoutOverlapping) {
    MakeLane();
    NavMeshAgent* a = MakeAgent({0.f, 0.f, 5.f}, 3.5f, "A");
    NavMeshAgent* b = MakeAgent({0.f, 0.f, 35.f}, 3.5f, "B");
    a->SetDestination({0.f, 0.f, 35.f});
    b->SetDestination({0.f, 0.f, 5.f});
    EXPECT_GT(ClosestApproach(a, b, 14 * 60), 0.8f);  // two radii are 1.0
    EXPECT_LT(glm::distance(Pos(a), glm::vec3(0.f, 0.f, 35.f)), 0.3f);
    EXPECT_LT(glm::distance(Pos(b), glm::vec3(0.f, 0.f, 5.f)), 0.3f);
}

TEST_F(NavTest, AgentWalksAroundAnObstacle) {
    // A wall across the middle of the lane, open on the right only.
    MakeLane({{{-1.f, 0.5f, 20.f}, {8.f, 1.f, 1.f}}});
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 10.f});
    ASSERT_TRUE(agent->SetDestination({0.f, 0.f, 30.f}));
    bool entered = false;
    for (int i = 0; i < 10 * 60; ++i) {
        Frames(1);
        const glm::vec3 p = Pos(agent);
        entered = entered || (p.x < 3.f && std::abs(p.z - 20.f) < 0.5f);
    }
    EXPECT_FALSE(entered);
    EXPECT_LT(glm::distance(Pos(agent), glm::vec3(0.f, 0.f, 30.f)), 0.3f);
}

TEST_F(NavTest, AgentOffTheMeshSnapsOntoItOrStaysPutWithOneWarning) {
    MakeLane();
    NavMeshAgent* near = MakeAgent({0.f, 1.f, -1.f}, 3.5f, "Near");
    engine::LogCapture log;
    NavMeshAgent* far = MakeAgent({50.f, 0.f, 20.f}, 3.5f, "Far");
    far->SetDestination({0.f, 0.f, 20.f});
    Frames(30);
    EXPECT_TRUE(near->IsOnNavMesh());
    EXPECT_NEAR(Pos(near).z, 0.5f, 0.21f);
    EXPECT_NEAR(Pos(near).y, 0.f, 0.21f);
    EXPECT_FALSE(far->IsOnNavMesh());
    EXPECT_EQ(Pos(far), glm::vec3(50.f, 0.f, 20.f));
    const auto& lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text.find("'Far'") != std::string::npos; }), 1);
}

TEST_F(NavTest, WarpAndOutsideMovesPlaceTheAgentAndItWalksOnFromThere) {
    MakeLane();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 5.f});
    agent->SetDestination({0.f, 0.f, 20.f});
    Frames(10);
    ASSERT_TRUE(agent->Warp({3.f, 0.f, 30.f}));
    EXPECT_LT(glm::distance(Pos(agent), glm::vec3(3.f, 0.f, 30.f)), 1e-3f);
    Frames(1);
    EXPECT_LT(agent->Velocity().z, 0.f);  // heads back toward z = 20
    agent->GetTransform()->SetPosition({-3.f, 0.f, 12.f});
    Frames(1);
    EXPECT_NEAR(Pos(agent).x, -3.f, 0.1f);
    Frames(8 * 60);
    EXPECT_LT(glm::distance(Pos(agent), glm::vec3(0.f, 0.f, 20.f)), 0.3f);
    engine::LogCapture log;
    EXPECT_FALSE(agent->Warp({80.f, 0.f, 0.f}));
    EXPECT_TRUE(log.Contains("cannot warp"));
}

TEST_F(NavTest, AgentTurnsTowardItsVelocityNoFasterThanItsAngularSpeed) {
    MakeLane();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 5.f});
    agent->GetTransform()->SetEulerAngles({0.f, 180.f, 0.f});
    agent->SetAngularSpeed(120.f);
    agent->SetDestination({0.f, 0.f, 35.f});
    Frames(30);  // half a second: at most 60 degrees of the half turn
    const glm::vec3 f = agent->GetTransform()->Forward();
    EXPECT_NEAR(glm::degrees(std::acos(std::clamp(-f.z, -1.f, 1.f))), 60.f, 3.f);
    Frames(60);
    EXPECT_GT(agent->GetTransform()->Forward().z, 0.99f);
}

TEST_F(NavTest, StoppingDistanceEndsTheWalkShortOfTheDestination) {
    MakeLane();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 5.f});
    agent->SetStoppingDistance(3.f);
    agent->SetDestination({0.f, 0.f, 25.f});
    Frames(10 * 60);
    EXPECT_NEAR(Pos(agent).z, 22.f, 0.3f);
    EXPECT_LT(Flat(agent->Velocity()), 1e-3f);
}

TEST_F(NavTest, AgentsRejoinARebuiltMeshAndDropOutWhenItIsGone) {
    engine::NavMeshSurface* lane = MakeLane();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 5.f});
    agent->SetDestination({0.f, 0.f, 30.f});
    Frames(30);
    ASSERT_TRUE(lane->Build());
    Frames(1);
    EXPECT_TRUE(agent->IsOnNavMesh());
    engine::DestroyImmediate(lane->GetGameObject());
    engine::LogCapture log;
    const glm::vec3 at = Pos(agent);
    Frames(30);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_EQ(Pos(agent), at);
    EXPECT_TRUE(log.Contains("no navigation mesh is active"));
}

}  // namespace

namespace {

// A battle's worth of enemies: a thousand agents packed closer than their radii all join the crowd
// and within two seconds all of them walk (the boxed-in middle ones start last).
TEST_F(NavTest, AThousandAgentsAllJoinTheCrowdAndWalk) {
    MakeLane();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 1000; ++i) {
        const float x = -4.f + 0.4f * static_cast<float>(i % 21);
        const float z = 1.f + 0.8f * static_cast<float>(i / 21);
        agents.push_back(MakeAgent({x, 0.f, z}));
    }
    Frames(1);
    for (NavMeshAgent* a : agents) ASSERT_TRUE(a->SetDestination({0.f, 0.f, 39.f}));
    std::vector<glm::vec3> start;
    for (NavMeshAgent* a : agents) start.push_back(Pos(a));
    Frames(120);
    int moved = 0;
    for (size_t i = 0; i < agents.size(); ++i) moved += agents[i]->IsOnNavMesh() && Flat(Pos(agents[i]) - start[i]) > 0.05f;
    EXPECT_EQ(moved, 1000);
}

}  // namespace

namespace {

bool SamplesVelocity(engine::NavMesh& mesh, const NavMeshAgent* a) {
    for (int i = 0; i < mesh.Crowd().getAgentCount(); ++i) {
        const dtCrowdAgent* ag = mesh.Crowd().getAgent(i);
        const glm::vec3 at{ag->npos[0], ag->npos[1], ag->npos[2]};
        if (ag->active && glm::distance(at, a->GetTransform()->Position()) < 1e-4f)
            return (ag->params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) != 0;
    }
    ADD_FAILURE() << "agent not in the crowd";
    return false;
}

// Past a hundred and some walkers nobody samples its velocity (the crowd keeps them apart by
// separation); once the horde is gone the few left steer finely again and still pass head-on.
TEST_F(NavTest, AHordeWalksWithoutVelocitySamplingAndASmallCrowdTakesItBack) {
    MakeLane();
    std::vector<NavMeshAgent*> horde;
    for (int i = 0; i < engine::NavMesh::kCoarseSteeringAgents + 1; ++i)
        horde.push_back(MakeAgent({-4.f + 0.8f * static_cast<float>(i % 11), 0.f, 12.f + 0.8f * static_cast<float>(i / 11)}));
    NavMeshAgent* a = MakeAgent({0.f, 0.f, 2.f}, 3.5f, "A");
    NavMeshAgent* b = MakeAgent({0.f, 0.f, 38.f}, 3.5f, "B");
    Frames(1);
    engine::NavMesh& mesh = *engine::NavMesh::Active();
    EXPECT_EQ(mesh.CurrentSteering(), engine::NavMesh::Steering::Horde);
    EXPECT_FALSE(SamplesVelocity(mesh, a));
    EXPECT_FALSE(SamplesVelocity(mesh, horde.front()));

    for (NavMeshAgent* h : horde) h->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(mesh.CurrentSteering(), engine::NavMesh::Steering::Fine);
    EXPECT_TRUE(SamplesVelocity(mesh, a));
    EXPECT_TRUE(SamplesVelocity(mesh, b));
    a->SetDestination({0.f, 0.f, 38.f});
    b->SetDestination({0.f, 0.f, 2.f});
    EXPECT_GT(ClosestApproach(a, b, 14 * 60), 0.8f);
    EXPECT_LT(glm::distance(Pos(b), glm::vec3(0.f, 0.f, 2.f)), 0.3f);
}

}  // namespace

namespace {

// A horde's crowd steps every second frame, yet its agents move on every frame, as far as before,
// and none leaves the lane shrunk by its radius on the frames in between.
TEST_F(NavTest, AHordeMovesEveryFrameAndStaysInsideTheLaneWhileItsCrowdStepsEverySecondFrame) {
    MakeLane();
    std::vector<NavMeshAgent*> horde;
    for (int i = 0; i < 200; ++i)
        horde.push_back(MakeAgent({-4.5f + 0.9f * static_cast<float>(i % 11), 0.f, 1.f + 0.9f * static_cast<float>(i / 11)}));
    NavMeshAgent* front = horde.back();
    Frames(1);
    for (NavMeshAgent* a : horde) ASSERT_TRUE(a->SetDestination({a->GetTransform()->Position().x, 0.f, 39.f}));
    Frames(30);
    float widest = 0.f;
    int stillFrames = 0;
    const float fromZ = Pos(front).z;
    for (int i = 0; i < 60; ++i) {
        const glm::vec3 before = Pos(front);
        Frames(1);
        stillFrames += Flat(Pos(front) - before) < 1e-4f;
        for (NavMeshAgent* a : horde) widest = std::max(widest, std::abs(Pos(a).x));
    }
    EXPECT_EQ(engine::NavMesh::Active()->CurrentSteering(), engine::NavMesh::Steering::Horde);
    EXPECT_EQ(stillFrames, 0);
    // One second: never faster than its speed, and about as far as a crowd stepped every frame takes
    // it (2.76 with the horde's separation pushing at it).
    EXPECT_GT(Pos(front).z - fromZ, 2.6f);
    EXPECT_LT(Pos(front).z - fromZ, 3.5f * 1.02f);
    EXPECT_LE(widest, 5.f - 0.5f + 0.02f);
}

}  // namespace
