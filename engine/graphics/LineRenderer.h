#pragma once
// LineRenderer: a camera-facing ribbon through its positions, in world space or in the object's
// local space, with width and colour running from start to end.
#include "engine/graphics/RenderComponent.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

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
};

}  // namespace engine
