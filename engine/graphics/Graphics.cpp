/*
 * Keeps one process-wide set of renderer, resource handles and component lists, and turns those
 * lists into a RenderFrame in each render phase. Components enter and leave through Register and
 * Unregister; RenderNow then has BuildFrame order the cameras, open a pass for each and let the
 * visible renderers append to it, before the Renderer draws the result. Mesh and texture handles
 * belong to the renderer that made them, so they are released before it is replaced or destroyed.
 * The lists hold plain pointers and own nothing.
 */
#include "engine/graphics/Graphics.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderComponent.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

// The order must match PrimitiveType, because PrimitiveByName casts an index here to the enum. The
// size is also the stride of the mesh cache.
constexpr std::array<std::string_view, 6> kPrimitiveNames = {"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
const glm::vec3 kDefaultAmbient{0.2f};

struct GraphicsState {
    std::unique_ptr<Renderer> renderer;
    std::array<MeshHandle, kPrimitiveNames.size() * 3> primitives{};  // full detail, then low, then tiny
    std::map<std::string, TextureHandle, std::less<>> textures;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<RenderComponent*> renderers;
    glm::vec3 ambient = kDefaultAmbient;
    RenderFrame lastFrame;
    int hook = -1;

    // At exit without Shutdown: the UI stops naming the renderer before it goes, so that sprites
    // released later never reach it.
    ~GraphicsState() {
        if (renderer && UiSystem::GetRenderer() == renderer.get()) UiSystem::SetRenderer(nullptr);
    }
};

// Built on the first call, so it is ready however early a caller needs it.
GraphicsState& State() {
    static GraphicsState s;
    return s;
}

// Ignores null and duplicates, and appends at the end: FillLight and equal-depth cameras depend on
// activation order.
template <class T> void AddOnce(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T> void RemoveFrom(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Must run while the old renderer still exists. Clearing the handles makes PrimitiveMesh build new
// ones, and clearing the map also forgets failed loads, so the next renderer tries them again.
void ReleaseResources(GraphicsState& s) {
    if (!s.renderer) return;
    for (MeshHandle& mesh : s.primitives) {
        if (mesh) s.renderer->ReleaseMesh(mesh);
        mesh = {};
    }
    for (auto& [path, texture] : s.textures) {
        if (texture) s.renderer->ReleaseTexture(texture);
    }
    s.textures.clear();
}

bool SeesLayer(const Camera& camera, int layer) {
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. A
    // mask of 5 (binary 101) sees layers 0 and 2 but not 1.
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(camera.CullingMask()) >> layer) & 1u);
}

void FillLight(CameraPass& pass) {
    for (Light* light : State().lights) {
        if (light->Type() != LightType::Directional) continue;
        pass.light = light->ToDirectional();
        return;
    }
    pass.light.intensity = 0.0f;  // no light: ambient and emission only
}

}  // namespace

void Graphics::Install() {
    GraphicsState& s = State();
    // A negative id means the hook is not yet added, so calling Install again does not render
    // twice per frame.
    if (s.hook < 0) s.hook = FrameLoop::AddHook(FramePhase::Render, [] { RenderNow(); }, kRenderHookOrder);
    FrameLoop::AddResetHook(&s.hook, [] { Reset(); });
}

void Graphics::SetRenderer(std::unique_ptr<Renderer> renderer) {
    GraphicsState& s = State();
    ReleaseResources(s);
    s.renderer = std::move(renderer);
    UiSystem::SetRenderer(s.renderer.get());
    // RenderNow skips a renderer that does not consume frames, so the UI's draw list is not wanted
    // then.
    UiSystem::SetDrawListWanted(!s.renderer || s.renderer->ConsumesFrames());
}

Renderer& Graphics::GetRenderer() {
    GraphicsState& s = State();
    // Goes through SetRenderer so that the UI learns of the fallback too. This also makes a null
    // renderer a valid argument there.
    if (!s.renderer) SetRenderer(std::make_unique<NullRenderer>());
    return *s.renderer;
}

// Handles go first, while their renderer can still free them, then the UI's pointer, then the
// renderer itself. A later GetRenderer starts again with a NullRenderer.
void Graphics::Shutdown() {
    GraphicsState& s = State();
    ReleaseResources(s);
    UiSystem::SetRenderer(nullptr);
    UiSystem::SetDrawListWanted(true);
    s.renderer.reset();
}

MeshHandle Graphics::PrimitiveMesh(PrimitiveType type, PrimitiveDetail detail) {
    GraphicsState& s = State();
    // Each detail level fills one block of six: Sphere (1) at the second level (1) is slot 1 * 6 +
    // 1 = 7.
    const size_t level = static_cast<size_t>(detail) * kPrimitiveNames.size();
    MeshHandle& mesh = s.primitives[level + static_cast<size_t>(type)];
    // A handle that the renderer no longer reports alive is rebuilt in the same slot.
    if (!mesh || !GetRenderer().IsAlive(mesh)) mesh = GetRenderer().CreateMesh(Primitives::Make(type, detail));
    return mesh;
}

std::optional<PrimitiveType> Graphics::PrimitiveByName(std::string_view name) {
    for (size_t i = 0; i < kPrimitiveNames.size(); ++i) {
        if (kPrimitiveNames[i] == name) return static_cast<PrimitiveType>(i);
    }
    return std::nullopt;
}

TextureHandle Graphics::LoadTexture(const std::string& contentPath) {
    GraphicsState& s = State();
    if (contentPath.empty()) return {};
    if (auto it = s.textures.find(contentPath); it != s.textures.end()) return it->second;
    // A failed load is cached as none too, so a missing image is reported once and not retried each frame.
    TextureHandle texture = GetRenderer().LoadTexture(Resources::ContentRoot() + "/" + contentPath);
    s.textures.emplace(contentPath, texture);
    return texture;
}

glm::vec3 Graphics::AmbientColor() { return State().ambient; }
void Graphics::SetAmbientColor(glm::vec3 color) { State().ambient = color; }

void Graphics::BuildFrame(RenderFrame& frame) {
    GraphicsState& s = State();
    frame.Clear();
    // Sorting a copy leaves the registered list in activation order, which Cameras() exposes.
    std::vector<Camera*> cameras = s.cameras;
    // Passes that fill render textures come first, so the screen (and the UI) can show them.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // A texture camera of depth 5 still precedes a screen camera of depth -1; depth decides
        // only within a group, and the stable sort keeps ties in activation order.
        const bool aOff = a->TargetTexture() != nullptr, bOff = b->TargetTexture() != nullptr;
        if (aOff != bOff) return aOff;
        return a->Depth() < b->Depth();
    });
    for (const Camera* camera : cameras) {
        const auto& target = camera->TargetTexture();
        if (target && !target->IsCreated()) continue;  // released: nothing to draw into
        CameraPass& pass = frame.passes.emplace_back();
        // Must precede the AppendTo calls, because mesh renderers read the pass's view and
        // projection to choose their detail.
        camera->FillPass(pass);
        pass.ambient = s.ambient;
        FillLight(pass);
        for (const RenderComponent* r : s.renderers) {
            const GameObject* go = r->GetGameObject();
            // An object awaiting destruction may still be registered, so it is left out here.
            if (!go->IsDestroyRequested() && SeesLayer(*camera, go->Layer())) r->AppendTo(pass);
        }
    }
    frame.ui = UiSystem::LastDrawList();
}

void Graphics::RenderNow() {
    GraphicsState& s = State();
    Renderer& renderer = GetRenderer();
    // Returning here also skips BuildFrame, so LastFrame keeps its previous contents.
    if (!renderer.ConsumesFrames()) return;
    BuildFrame(s.lastFrame);
    renderer.BeginFrame(Screen::Width(), Screen::Height());
    renderer.Draw(s.lastFrame);
    renderer.EndFrame();
}

const RenderFrame& Graphics::LastFrame() { return State().lastFrame; }

void Graphics::Register(Camera* camera) { AddOnce(State().cameras, camera); }
void Graphics::Unregister(Camera* camera) { RemoveFrom(State().cameras, camera); }
void Graphics::Register(Light* light) { AddOnce(State().lights, light); }
void Graphics::Unregister(Light* light) { RemoveFrom(State().lights, light); }
void Graphics::Register(RenderComponent* renderer) { AddOnce(State().renderers, renderer); }
void Graphics::Unregister(RenderComponent* renderer) { RemoveFrom(State().renderers, renderer); }
const std::vector<Camera*>& Graphics::Cameras() { return State().cameras; }

// Components that unregister after this are simply not found, which RemoveFrom accepts.
void Graphics::Reset() {
    GraphicsState& s = State();
    s.cameras.clear();
    s.lights.clear();
    s.renderers.clear();
    s.ambient = kDefaultAmbient;
    s.lastFrame.Clear();
}

}  // namespace engine
