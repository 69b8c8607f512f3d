/*
 * Makes the module's component types known to ComponentRegistry and Material to AssetRegistry,
 * then hooks drawing into the frame loop.
 */
#include "engine/graphics/GraphicsModule.h"

#include "engine/assets/Asset.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterGraphicsTypes() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<MeshRenderer>();
    ComponentRegistry::Register<Light>();
    ComponentRegistry::Register<LineRenderer>();
    ComponentRegistry::Register<TrailRenderer>();
    ComponentRegistry::Register<ParticleSystem>();
    AssetRegistry::Register<Material>();
    // Install remembers its render hook's id, so running this function again does not add a second
    // one.
    Graphics::Install();
}

}  // namespace engine
