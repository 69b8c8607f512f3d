/*
 * Turns a list of points into one LineStrip per camera pass, combining the line's own widths and
 * colours with its material's tint and texture. The sorting layer is kept both as a name, for
 * binding, and as a rank, for drawing; SetSortingLayerName keeps the two in step.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::SetPosition(size_t index, glm::vec3 position) {
    if (index >= positions_.size()) {
        Log::Warning("LineRenderer: position {} is out of range (count {})", index, positions_.size());
        return;
    }
    positions_[index] = position;
}

std::optional<int> LineRenderer::SortingLayerRank(std::string_view name) {
    if (name == "Default") return 0;
    if (name == "Foreground") return 1;
    return std::nullopt;
}

void LineRenderer::SetSortingLayerName(std::string name) {
    const std::optional<int> rank = SortingLayerRank(name);
    if (!rank) {
        Log::Once(LogLevel::Warning, fmt::format("LineRenderer on '{}': '{}' is not a sorting layer (Default, "
                                                 "Foreground); it draws in Default",
                                                 GetGameObject() ? GetGameObject()->Name() : std::string(), name));
    }
    // The name is moved only after the warning above has used it. An unknown name such as "Back"
    // is stored as "Default" with rank 0.
    sortingLayerName_ = rank ? std::move(name) : std::string("Default");
    sortingLayer_ = rank.value_or(0);
}

void LineRenderer::AppendTo(CameraPass& pass) const {
    // A ribbon needs two points; leaving before emplace_back keeps empty strips out of the pass.
    if (positions_.size() < 2) return;
    LineStrip& strip = pass.lines.emplace_back();
    // This is a copy, so the conversion to world space below leaves the stored local points
    // unchanged for the next pass.
    strip.points = positions_;
    if (!useWorldSpace_) {
        for (glm::vec3& p : strip.points) p = GetTransform()->TransformPoint(p);
    }
    strip.startWidth = startWidth_;
    strip.endWidth = endWidth_;
    strip.startColor = startColor_;
    strip.endColor = endColor_;
    if (const Material* m = material_.get()) {
        // Multiplied per channel, alpha included: a start alpha of 0.5 with a material alpha of
        // 0.5 gives 0.25.
        strip.startColor *= m->color;
        strip.endColor *= m->color;
        strip.texture = Graphics::LoadTexture(m->mainTexture);
        strip.uvScale = m->textureScale;
        strip.uvOffset = m->textureOffset;
    }
    strip.sortingLayer = sortingLayer_;
    strip.sortingOrder = sortingOrder_;
}

void LineRenderer::BindFields(FieldBinder& b) {
    Bind(b, "positions", positions_);
    Bind(b, "useWorldSpace", useWorldSpace_);
    Bind(b, "startWidth", startWidth_);
    Bind(b, "endWidth", endWidth_);
    Bind(b, "startColor", startColor_);
    Bind(b, "endColor", endColor_);
    Bind(b, "material", material_);
    Bind(b, "sortingLayerName", sortingLayerName_);
    Bind(b, "sortingOrder", sortingOrder_);
    // Binding writes the name straight into the field, so the setter must run to check it and
    // update the rank that AppendTo uses.
    if (b.IsReading()) SetSortingLayerName(sortingLayerName_);
}

}  // namespace engine
