#include "engine/graphics/LineRenderer.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::SetPosition(size_t index, glm::vec3 position) {
    if (index >= positions_.size()) {
        Log::Warning("LineRenderer: position {} is out of range (count {})", index, positions_.size());
        return;
    }
    positions_[index] = position;
}

void LineRenderer::AppendTo(CameraPass& pass) const {
    if (positions_.size() < 2) return;
    LineStrip& strip = pass.lines.emplace_back();
    strip.points = positions_;
    if (!useWorldSpace_) {
        for (glm::vec3& p : strip.points) p = GetTransform()->TransformPoint(p);
    }
    strip.startWidth = startWidth_;
    strip.endWidth = endWidth_;
    strip.startColor = startColor_;
    strip.endColor = endColor_;
}

void LineRenderer::BindFields(FieldBinder& b) {
    Bind(b, "positions", positions_);
    Bind(b, "useWorldSpace", useWorldSpace_);
    Bind(b, "startWidth", startWidth_);
    Bind(b, "endWidth", endWidth_);
    Bind(b, "startColor", startColor_);
    Bind(b, "endColor", endColor_);
}

}  // namespace engine
