/*
 * Sets up and clears the shared state that graphics tests draw with. SetUp installs no renderer,
 * so a test or derived fixture sets one, then builds cameras and meshes as scene objects, runs
 * frames and inspects what Graphics or the renderer recorded.
 */
#pragma once
// GraphicsTest: a fresh engine world with the graphics types registered, a given renderer in use
// and a 640 x 480 screen, plus builders for cameras and mesh renderers.
#include "support/EngineFixture.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Screen.h"

#include <memory>

namespace engine::testing {

class GraphicsTest : public EngineTest {
protected:
    static constexpr int kWidth = 640, kHeight = 480;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterGraphicsTypes();
        Screen::SetSize(kWidth, kHeight);
    }
    void TearDown() override {
        // The scene goes first, while the renderer still exists, and Graphics is shut down after
        // it.
        EngineTest::TearDown();
        Graphics::Shutdown();
    }
    NullRenderer& UseNullRenderer() {
        auto renderer = std::make_unique<NullRenderer>();
        // Moving the unique_ptr does not move the renderer, so the reference stays good until
        // Graphics replaces or frees it.
        NullRenderer& ref = *renderer;
        Graphics::SetRenderer(std::move(renderer));
        return ref;
    }

    static Camera* MakeCamera(const char* name, glm::vec3 position, glm::vec3 euler = {0, 0, 0}) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        go->GetTransform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
    // The primitive is a mesh name such as "Cube" or "Sphere". The returned component belongs to
    // its new object in the scene, not to the caller.
    static MeshRenderer* MakeMesh(const char* name, const char* primitive, glm::vec3 position, int layer = 0,
                                  Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(layer);
        go->GetTransform()->SetPosition(position);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(primitive);
        return r;
    }
};

}  // namespace engine::testing
