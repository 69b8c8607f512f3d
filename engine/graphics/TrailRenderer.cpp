/*
 * Copies the designer fields into the trail builder once at creation, then feeds it time and
 * positions each late update; a camera pass later receives the strip it builds.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void TrailRenderer::OnCreated() {
    // Later changes go through Settings(); the bound fields are not copied again.
    TrailSettings& s = builder_.Settings();
    s.time = time_;
    s.minVertexDistance = minVertexDistance_;
    s.startWidth = startWidth_;
    s.endWidth = endWidth_;
    s.startColor = startColor_;
    s.endColor = endColor_;
    builder_.SetHead(GetTransform()->Position());
}

void TrailRenderer::OnLateUpdate() {
    builder_.Step(Time::DeltaTime());
    builder_.SetHead(GetTransform()->Position());
}

void TrailRenderer::AppendTo(CameraPass& pass) const {
    LineStrip strip;
    // With no strip built, the pass is left untouched.
    if (builder_.Build(strip)) pass.lines.push_back(std::move(strip));
}

void TrailRenderer::BindFields(FieldBinder& b) {
    Bind(b, "time", time_);
    Bind(b, "minVertexDistance", minVertexDistance_);
    Bind(b, "startWidth", startWidth_);
    Bind(b, "endWidth", endWidth_);
    Bind(b, "startColor", startColor_);
    Bind(b, "endColor", endColor_);
}

}  // namespace engine
