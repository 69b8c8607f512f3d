/*
 * Scrolls by changing the content's anchored position, while the measuring is done on screen
 * rectangles in pixels with y down. Drags go through ScrollBy, which moves first and then corrects
 * by ClampedOffset; SetNormalizedPosition computes a target edge instead. Both end in
 * MoveContentPixels, the one place that converts pixels to the parent's units.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

namespace {
// Where the content's left and top edges may go: [V - range, V] on each axis (pixels, y down).
struct Ranges {
    UiRect content, viewport;
    float rangeX, rangeY;
};
bool RangesOf(const RectTransform* content, const RectTransform* viewport, Ranges& r) {
    if (!content || !viewport) return false;
    r.content = content->ScreenRect();
    r.viewport = viewport->ScreenRect();
    // Content smaller than the viewport has a range of 0, which pins it to the left and top edges.
    r.rangeX = std::max(0.f, r.content.width - r.viewport.width);
    r.rangeY = std::max(0.f, r.content.height - r.viewport.height);
    return true;
}
}  // namespace

glm::vec2 ScrollRect::NormalizedPosition() const {
    Ranges r;
    if (!RangesOf(Content(), Viewport(), r)) return {0.f, 1.f};
    const float x = r.rangeX > 0 ? (r.viewport.x - r.content.x) / r.rangeX : 0.f;
    // Example: content 500 high in a viewport of 200 has a range of 300; with its top 75 pixels
    // above the viewport's, y = 1 - 75 / 300 = 0.75.
    const float y = r.rangeY > 0 ? 1.f - (r.viewport.y - r.content.y) / r.rangeY : 1.f;
    return {std::clamp(x, 0.f, 1.f), std::clamp(y, 0.f, 1.f)};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    Ranges r;
    if (!RangesOf(Content(), Viewport(), r)) return;
    n = glm::clamp(n, glm::vec2(0.f), glm::vec2(1.f));
    const float targetX = r.viewport.x - n.x * r.rangeX;
    const float targetY = r.viewport.y - (1.f - n.y) * r.rangeY;
    MoveContentPixels({horizontal_ ? targetX - r.content.x : 0.f, vertical_ ? targetY - r.content.y : 0.f});
}

void ScrollRect::MoveContentPixels(glm::vec2 pixels) {
    RectTransform* content = Content();
    if (!content || pixels == glm::vec2(0.f)) return;
    const RectTransform* parent = content->ParentRect();
    // Anchored positions are in the parent's units, so the length of the parent's x axis on screen
    // gives the pixels per unit. A parent scaled to 0 would mean a division by zero below.
    const float scale = parent ? glm::length(glm::vec3(parent->UiWorldMatrix()[0])) : 1.f;
    if (scale <= 0.f) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + glm::vec2(pixels.x, -pixels.y) / scale);
}

glm::vec2 ScrollRect::ClampedOffset() const {
    Ranges r;
    if (!RangesOf(Content(), Viewport(), r)) return {};
    const float x = std::clamp(r.content.x, r.viewport.x - r.rangeX, r.viewport.x);
    const float y = std::clamp(r.content.y, r.viewport.y - r.rangeY, r.viewport.y);
    return {x - r.content.x, y - r.content.y};
}

void ScrollRect::ScrollBy(glm::vec2 d) {
    MoveContentPixels({horizontal_ ? d.x : 0.f, vertical_ ? d.y : 0.f});
    // Screen rectangles are computed from the current fields, so this already sees the move above
    // without a layout pass.
    const glm::vec2 fix = ClampedOffset();
    MoveContentPixels({horizontal_ ? fix.x : 0.f, vertical_ ? fix.y : 0.f});
}

void ScrollRect::OnBeginDrag(const PointerEventData&) { dragging_ = true; }
void ScrollRect::OnDrag(const PointerEventData& e) { ScrollBy(e.delta); }
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::BindFields(FieldBinder& b) {
    Bind(b, "content", content_);
    Bind(b, "viewport", viewport_);
    b.Value("horizontal", horizontal_);
    b.Value("vertical", vertical_);
}

}  // namespace engine
