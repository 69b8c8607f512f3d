#pragma once
// LineRenderer: a camera-facing ribbon through its positions, in world space or in the object's
// local space, with width and colour running from start to end. A material, when set, gives the
// ribbon its texture (along the line, with the material's scale and offset, read each frame, so a
// frame sheet animated on the material shows) and tints it with its colour. The sorting layer
// ("Default" or "Foreground") and the order within it place the line among the other lines and the
// particles drawn after the meshes: higher draws later, over them.
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderComponent.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LineRenderer : public RenderComponent {
public:
    static constexpr std::string_view TypeName = "LineRenderer";

    const std::vector<glm::vec3>& Positions() const { return positions_; }
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    size_t PositionCount() const { return positions_.size(); }
    // Grows or shrinks the list; new points sit at the origin.
    void SetPositionCount(size_t count) { positions_.resize(count); }
    // Ignored (logged) out of range.
    void SetPosition(size_t index, glm::vec3 position);

    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    void SetWidths(float start, float end) { startWidth_ = start, endWidth_ = end; }
    void SetColors(glm::vec4 start, glm::vec4 end) { startColor_ = start, endColor_ = end; }
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    // A name that is not a sorting layer is logged and read as "Default".
    void SetSortingLayerName(std::string name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The rank of a sorting layer: Default 0, Foreground 1; none for another name.
    static std::optional<int> SortingLayerRank(std::string_view name);

    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    glm::vec4 StartColor() const { return startColor_; }
    glm::vec4 EndColor() const { return endColor_; }

    void AppendTo(CameraPass& pass) const override;
    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

private:
    std::vector<glm::vec3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    glm::vec4 startColor_{1.0f};
    glm::vec4 endColor_{1.0f};
    std::shared_ptr<Material> material_;
    std::string sortingLayerName_ = "Default";
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
