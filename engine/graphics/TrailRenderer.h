#pragma once
// TrailRenderer: the ribbon its object leaves behind while it moves. Each late update it ages the
// trail by the frame's scaled time and lays a point at the object's position (see TrailBuilder).
#include "engine/graphics/RenderComponent.h"
#include "engine/render/TrailBuilder.h"

namespace engine {

class TrailRenderer : public RenderComponent {
public:
    static constexpr std::string_view TypeName = "TrailRenderer";

    TrailSettings& Settings() { return builder_.Settings(); }
    void Clear() { builder_.Clear(); }
    size_t PointCount() const { return builder_.PointCount(); }

    void AppendTo(CameraPass& pass) const override;
    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    float time_ = 0.5f;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 0.2f;
    float endWidth_ = 0.0f;
    glm::vec4 startColor_{1.0f};
    glm::vec4 endColor_{1.0f, 1.0f, 1.0f, 0.0f};
    TrailBuilder builder_;
};

}  // namespace engine
