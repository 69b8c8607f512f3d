/*
 * Adds one MeshDraw per camera pass for a named primitive. Colour, emission and texture placement
 * come from this renderer's override when set, otherwise from the material, or from a default one
 * when there is none. The texture path and the lit and transparent flags have no override.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
const Material& DefaultMaterial() {
    static const Material m;
    return m;
}
}  // namespace

void MeshRenderer::SetMesh(std::string primitiveName) {
    // The name is stored even when it is unknown; AppendTo looks it up again and then draws
    // nothing.
    mesh_ = std::move(primitiveName);
    if (!Graphics::PrimitiveByName(mesh_)) {
        Log::Error("MeshRenderer on '{}': '{}' is not a primitive mesh (Cube, Sphere, Capsule, Cylinder, Plane, Quad)",
                   GetGameObject() ? GetGameObject()->Name() : std::string(), mesh_);
    }
}

// An override replaces the material's colour and does not multiply it: red over a blue material
// draws red.
glm::vec4 MeshRenderer::Color() const { return color_.value_or((material_ ? *material_ : DefaultMaterial()).color); }
glm::vec4 MeshRenderer::EmissionColor() const {
    return emission_.value_or((material_ ? *material_ : DefaultMaterial()).emissionColor);
}
glm::vec2 MeshRenderer::TextureOffset() const {
    return offset_.value_or((material_ ? *material_ : DefaultMaterial()).textureOffset);
}
glm::vec2 MeshRenderer::TextureScale() const {
    return scale_.value_or((material_ ? *material_ : DefaultMaterial()).textureScale);
}

void MeshRenderer::ClearOverrides() {
    color_.reset();
    emission_.reset();
    offset_.reset();
    scale_.reset();
}

void MeshRenderer::AppendTo(CameraPass& pass) const {
    const auto type = Graphics::PrimitiveByName(mesh_);
    if (!type) return;
    const Material& m = material_ ? *material_ : DefaultMaterial();
    MeshDraw& draw = pass.meshes.emplace_back();
    draw.model = GetTransform()->LocalToWorldMatrix();
    // Detail is chosen per pass, so two cameras can draw the same object with different meshes.
    draw.mesh = Graphics::PrimitiveMesh(
        *type, Primitives::DetailFor(*type, draw.model, pass.view, pass.projection, pass.viewHeight));
    draw.color = Color();
    draw.emission = glm::vec3(EmissionColor());
    draw.texture = Graphics::LoadTexture(m.mainTexture);
    draw.uvScale = TextureScale();
    draw.uvOffset = TextureOffset();
    draw.lit = m.lit;
    draw.transparent = m.transparent;
}

// Overrides are not bound, so they exist only on the live component.
void MeshRenderer::BindFields(FieldBinder& b) {
    Bind(b, "mesh", mesh_);
    Bind(b, "material", material_);
}

// BindFields sets the name without checking it, so passing it through SetMesh reports a bad one at
// creation.
void MeshRenderer::OnCreated() { SetMesh(mesh_); }

}  // namespace engine
