/*
 * Maps between screen pixels and the units of a root canvas, worked out from the current screen
 * size on each call. ScreenArea picks the pixels covered, ScaleFactor derives pixels per unit from
 * that area, and the size and conversion functions combine both. ScreenToCanvas and CanvasToScreen
 * undo each other.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

bool Canvas::IsRootCanvas() const {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    // An object without a RectTransform counts as a root as well.
    return !rt || !rt->ParentRect();
}

UiRect Canvas::ScreenArea() const {
    const float w = float(Screen::Width()), h = float(Screen::Height());
    // Zero or less means no limit. On a 1920 x 1080 screen a limit of 1.5 gives a column 1620 wide
    // starting at x = 150; the floor keeps that edge on a whole pixel.
    if (maxAspect_ <= 0.f || w <= h * maxAspect_) return UiRect{0.f, 0.f, w, h};
    const float column = h * maxAspect_;
    return UiRect{std::floor((w - column) * 0.5f), 0.f, column, h};
}

float Canvas::ScaleFactor() const {
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.f;
    const UiRect area = ScreenArea();
    const float w = std::log2(area.width / referenceResolution_.x);
    const float h = std::log2(area.height / referenceResolution_.y);
    // The smaller ratio leaves the canvas at least as large as the reference on both axes.
    if (scaleMode_ == CanvasScaleMode::Expand) return std::exp2(std::min(w, h));
    const float match = std::clamp(matchWidthOrHeight_, 0.f, 1.f);
    // Blending logarithms lets opposite ratios cancel: half the width and twice the height give -1
    // and 1, so a match of 0.5 yields scale 1.
    return std::exp2(w + (h - w) * match);
}

glm::vec2 Canvas::CanvasSize() const {
    const UiRect area = ScreenArea();
    return glm::vec2(area.width, area.height) / ScaleFactor();
}

glm::mat4 Canvas::CanvasToScreenMatrix() const {
    const float s = ScaleFactor();
    const UiRect area = ScreenArea();
    // The area is measured from the top, the matrix has y up, hence the flip.
    const glm::vec3 centre{area.x + area.width * 0.5f, Screen::Height() - (area.y + area.height * 0.5f), 0.f};
    return glm::scale(glm::translate(glm::mat4(1.f), centre), glm::vec3(s, s, 1.f));
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 p) const {
    const UiRect area = ScreenArea();
    return glm::vec2(p.x - area.x, area.Bottom() - p.y) / ScaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 p) const {
    const glm::vec2 s = p * ScaleFactor();
    const UiRect area = ScreenArea();
    return {area.x + s.x, area.Bottom() - s.y};
}

void Canvas::OnActivated() { UiSystem::RegisterCanvas(this); }
void Canvas::OnDeactivated() { UiSystem::UnregisterCanvas(this); }

void Canvas::BindFields(FieldBinder& b) {
    b.Value("overrideSorting", overrideSorting_);
    b.Value("sortingOrder", sortingOrder_);
    b.Value("additionalShaderChannels", additionalShaderChannels_);
    b.Value("referenceResolution", referenceResolution_);
    b.Value("matchWidthOrHeight", matchWidthOrHeight_);
    Bind(b, "scaleMode", scaleMode_);
    b.Value("maxAspect", maxAspect_);
}

}  // namespace engine
