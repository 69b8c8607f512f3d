#pragma once
// A fresh engine world with the navigation types registered, a 10 x 40 lane (x in [-5, 5], z in
// [0, 40], floor at y = 0) and agents placed on it before they join the scene.
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include <vector>

namespace nav_test {

class NavTest : public engine::testing::EngineTest {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterNavTypes();
    }

    static engine::NavMeshSurface* MakeLane(std::vector<engine::NavBox> obstacles = {}, glm::vec2 size = {10.f, 40.f}) {
        engine::GameObject* go = engine::GameObject::CreateDetached("Lane");
        auto* surface = go->AddComponent<engine::NavMeshSurface>();
        surface->center = {0.f, 0.f, size.y * 0.5f};
        surface->size = size;
        surface->obstacles = std::move(obstacles);
        engine::SceneManager::GetActiveScene()->AddRoot(go);
        return surface;
    }

    static engine::NavMeshAgent* MakeAgent(glm::vec3 at, float speed = 3.5f, const char* name = "Agent") {
        engine::GameObject* go = engine::GameObject::CreateDetached(name);
        go->GetTransform()->SetPosition(at);
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(speed);
        engine::SceneManager::GetActiveScene()->AddRoot(go);
        return agent;
    }

    static glm::vec3 Pos(const engine::NavMeshAgent* a) { return a->GetTransform()->Position(); }
    static float Flat(glm::vec3 v) { return glm::length(glm::vec2(v.x, v.z)); }

    // Steps `frames` frames and returns how close the two agents came on the ground plane.
    static float ClosestApproach(const engine::NavMeshAgent* a, const engine::NavMeshAgent* b, int frames) {
        float closest = 1e9f;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            closest = std::min(closest, Flat(Pos(a) - Pos(b)));
        }
        return closest;
    }
};

}  // namespace nav_test
