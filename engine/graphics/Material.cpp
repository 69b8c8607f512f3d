/*
 * Binds the material's public values to their field names through a FieldBinder; renderers read
 * those values directly whenever they append to a pass.
 */
#include "engine/graphics/Material.h"

#include "engine/assets/FieldBinder.h"

namespace engine {

void Material::BindFields(FieldBinder& b) {
    Bind(b, "color", color);
    Bind(b, "emissionColor", emissionColor);
    Bind(b, "mainTexture", mainTexture);
    Bind(b, "textureScale", textureScale);
    Bind(b, "textureOffset", textureOffset);
    Bind(b, "lit", lit);
    Bind(b, "transparent", transparent);
}

}  // namespace engine
