// One navigation step at 60 Hz of 50 agents walking down the 10 x 40 lane toward one point near its
// end: the crowd update and the transforms that follow it. Every ten seconds of walking the agents
// are put back at the start (untimed), so the step measured is that of a walking crowd. Reported as
// the median of repetitions.
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kStepsPerWalk = 600;

glm::vec3 StartOf(int i) { return {-4.f + 0.8f * static_cast<float>(i % 10), 0.f, 2.f + 1.2f * static_cast<float>(i / 10)}; }

void SendAll(const std::vector<engine::NavMeshAgent*>& agents) {
    for (size_t i = 0; i < agents.size(); ++i) {
        agents[i]->Warp(StartOf(static_cast<int>(i)));
        agents[i]->SetDestination({0.f, 0.f, 37.f});
    }
}

void BM_CrowdStep(benchmark::State& state) {
    engine::FrameLoop::ResetWorld();
    engine::GameObject* lane = engine::GameObject::CreateDetached("Lane");
    auto* surface = lane->AddComponent<engine::NavMeshSurface>();
    surface->center = {0.f, 0.f, 20.f};
    surface->size = {10.f, 40.f};
    surface->settings.agentRadius = 0.4f;
    engine::SceneManager::GetActiveScene()->AddRoot(lane);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        engine::GameObject* go = engine::GameObject::Create("Agent");
        go->GetTransform()->SetPosition(StartOf(i));
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->SetRadius(0.4f);
        agents.push_back(agent);
    }
    engine::NavMeshAgent::StepAll(kStep);  // everyone joins the crowd
    SendAll(agents);
    int steps = 0;
    for (auto _ : state) {
        engine::NavMeshAgent::StepAll(kStep);
        if (++steps % kStepsPerWalk == 0) {
            state.PauseTiming();
            SendAll(agents);
            state.ResumeTiming();
        }
    }
    int onMesh = 0;
    for (const engine::NavMeshAgent* a : agents) onMesh += a->IsOnNavMesh() ? 1 : 0;
    state.counters["agents"] = onMesh;
    engine::FrameLoop::ResetWorld();
}
BENCHMARK(BM_CrowdStep)->Arg(50)->Arg(300)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
