#pragma once
// MeshRenderer: draws one primitive mesh ("Cube", "Sphere", "Capsule", "Cylinder", "Plane",
// "Quad") with the object's transform and a shared Material, at the detail its size in the
// camera's view needs. The Set* overrides apply to this
// renderer alone; the material asset is never changed through them. Without a material it draws
// white, lit.
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderComponent.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class MeshRenderer : public RenderComponent {
public:
    static constexpr std::string_view TypeName = "MeshRenderer";

    const std::string& MeshName() const { return mesh_; }
    // Logs and keeps drawing nothing for a name that is not a primitive.
    void SetMesh(std::string primitiveName);
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The values drawn: the override when set, else the material's.
    glm::vec4 Color() const;
    glm::vec4 EmissionColor() const;
    glm::vec2 TextureOffset() const;
    glm::vec2 TextureScale() const;
    void SetColor(glm::vec4 color) { color_ = color; }
    void SetEmissionColor(glm::vec4 color) { emission_ = color; }
    void SetTextureOffset(glm::vec2 offset) { offset_ = offset; }
    void SetTextureScale(glm::vec2 scale) { scale_ = scale; }
    // Back to the material's values.
    void ClearOverrides();

    void AppendTo(CameraPass& pass) const override;
    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

protected:
    void OnCreated() override;

private:
    std::string mesh_ = "Cube";
    std::shared_ptr<Material> material_;
    std::optional<glm::vec4> color_;
    std::optional<glm::vec4> emission_;
    std::optional<glm::vec2> offset_;
    std::optional<glm::vec2> scale_;
};

}  // namespace engine
