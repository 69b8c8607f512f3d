#pragma once
// Graphics: the renderer in use and the scene's drawing each frame. It owns the Renderer (a
// NullRenderer until the game sets another), the primitive meshes (made once per renderer), the
// texture cache of materials, and the lists of active cameras, lights and render components.
// Its FramePhase::Render hook (after the UI's) builds one RenderFrame: cameras that draw into
// render textures first, then the screen's, each group by ascending depth; each pass holds the
// enabled renderers whose object's layer is in the camera's culling mask; the UI's draw list goes
// last. Then BeginFrame / Draw / EndFrame on the renderer. State resets with the world; the
// renderer and its meshes stay until Shutdown.
#include "engine/render/Primitives.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderHandles.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class Light;
class RenderComponent;
class Renderer;

class Graphics {
public:
    static constexpr int kRenderHookOrder = 100;  // after the UI has built its list

    // Adds the render hook and the reset of the module state (RegisterGraphicsTypes calls it).
    static void Install();

    // Replaces the renderer; the primitive meshes and cached textures are made again on it.
    static void SetRenderer(std::unique_ptr<Renderer> renderer);
    static Renderer& GetRenderer();
    // Frees every resource and the renderer (before the GL context goes away).
    static void Shutdown();

    // The shared mesh of a primitive at that detail, made on first use.
    static MeshHandle PrimitiveMesh(PrimitiveType type, PrimitiveDetail detail = PrimitiveDetail::Full);
    // "Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"; none for another name.
    static std::optional<PrimitiveType> PrimitiveByName(std::string_view name);
    // An image under the content folder, loaded once per renderer; none (logged once) when unreadable.
    static TextureHandle LoadTexture(const std::string& contentPath);

    static glm::vec3 AmbientColor();
    static void SetAmbientColor(glm::vec3 color);

    // Fills `frame` (cleared first) from the active cameras and renderers, UI last.
    static void BuildFrame(RenderFrame& frame);
    // Builds the frame and draws it; the Render hook.
    static void RenderNow();
    static const RenderFrame& LastFrame();

    // Component side.
    static void Register(Camera* camera);
    static void Unregister(Camera* camera);
    static void Register(Light* light);
    static void Unregister(Light* light);
    static void Register(RenderComponent* renderer);
    static void Unregister(RenderComponent* renderer);
    // Active and enabled cameras, in the order they were activated.
    static const std::vector<Camera*>& Cameras();

    // Drops the lists, the last frame and the ambient colour (world reset).
    static void Reset();
};

}  // namespace engine
