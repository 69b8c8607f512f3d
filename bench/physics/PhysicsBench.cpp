// The battle's queries over a busy lane: 200 colliders (spheres and upright capsules, on the enemies'
// layer) at random in a 10 x 40 lane. A laser ray down the whole lane, a bullet's short sphere
// sweep, a sphere overlap, and one physics step that moves every collider. Reported as medians.
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kEnemiesLayer = 8;
constexpr int kEnemiesMask = 1 << kEnemiesLayer;

// A fresh world with `count` colliders; returns their transforms.
std::vector<engine::Transform*> BuildLane(int count) {
    engine::FrameLoop::ResetWorld();
    engine::RegisterPhysicsTypes();
    engine::Random random(7);
    std::vector<engine::Transform*> transforms;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->SetLayer(kEnemiesLayer);
        go->GetTransform()->SetPosition({random.Float(-5.f, 5.f), 0.5f, random.Float(0.f, 40.f)});
        if (i % 2 == 0) {
            go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        } else {
            auto* capsule = go->AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(0.4f);
            capsule->SetHeight(1.8f);
        }
        transforms.push_back(go->GetTransform());
    }
    engine::Physics::SyncTransforms();
    return transforms;
}

void BM_LaserRayDownTheLane(benchmark::State& state) {
    BuildLane(static_cast<int>(state.range(0)));
    engine::Random random(3);
    int hits = 0;
    for (auto _ : state) {
        const glm::vec3 origin{random.Float(-4.f, 4.f), 0.625f, -1.f};
        if (state.range(1) == 0) {
            engine::RaycastHit hit;
            hits += engine::Physics::Raycast(origin, {0, 0, 1}, 100.f, kEnemiesMask, hit) ? 1 : 0;
        } else {
            hits += static_cast<int>(engine::Physics::RaycastAll(origin, {0, 0, 1}, 100.f, kEnemiesMask).size());
        }
    }
    benchmark::DoNotOptimize(hits);
    engine::FrameLoop::ResetWorld();
}
BENCHMARK(BM_LaserRayDownTheLane)->ArgNames({"colliders", "all"})->Args({200, 0})->Args({200, 1})
    ->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_BulletSweep(benchmark::State& state) {
    BuildLane(200);
    engine::Random random(4);
    int hits = 0;
    for (auto _ : state) {
        const glm::vec3 from{random.Float(-5.f, 5.f), 0.625f, random.Float(0.f, 40.f)};
        engine::RaycastHit hit;
        hits += engine::Physics::SphereCast(from, 0.1f, {0, 0, 1}, 0.3f, engine::Layers::kDefaultRaycastLayers, hit);
    }
    benchmark::DoNotOptimize(hits);
    engine::FrameLoop::ResetWorld();
}
BENCHMARK(BM_BulletSweep)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_OverlapSphere(benchmark::State& state) {
    BuildLane(200);
    engine::Random random(5);
    size_t found = 0;
    for (auto _ : state) {
        const glm::vec3 centre{random.Float(-5.f, 5.f), 0.5f, random.Float(0.f, 40.f)};
        found += engine::Physics::OverlapSphere(centre, 1.5f, kEnemiesMask).size();
    }
    benchmark::DoNotOptimize(found);
    engine::FrameLoop::ResetWorld();
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// Every collider walks a little, then one frame runs one fixed step (sync and trigger pass).
void BM_StepWithAllMoving(benchmark::State& state) {
    auto transforms = BuildLane(200);
    for (auto _ : state) {
        for (engine::Transform* t : transforms) t->Translate({0.f, 0.f, -0.01f});
        engine::FrameLoop::RunFrame(0.02f);
    }
    engine::FrameLoop::ResetWorld();
}
BENCHMARK(BM_StepWithAllMoving)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
