#pragma once
// ScrollRect: a scroll view. Its content rectangle moves inside the viewport (the ScrollRect's
// own object unless set) when dragged, kept so that the content covers the viewport where it is
// larger; what lies outside the viewport is clipped from drawing and from pointer hits.
// normalizedPosition: x 0 = left edge shown .. 1 = right edge; y 0 = bottom .. 1 = top.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec2.hpp>

namespace engine {

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static constexpr std::string_view TypeName = "ScrollRect";

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* c) { content_ = c, UiSystem::MarkLayoutChanged(); }
    // The viewport: the set one, or the ScrollRect's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v, UiSystem::MarkLayoutChanged(); }
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical) { horizontal_ = horizontal, vertical_ = vertical, UiSystem::MarkLayoutChanged(); }
    bool IsDragging() const { return dragging_; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    // Moves the content by a screen delta (pixels, y down) on the enabled axes, then clamps.
    void ScrollBy(glm::vec2 screenDelta);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

private:
    void MoveContentPixels(glm::vec2 pixels);
    glm::vec2 ClampedOffset() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true, vertical_ = true;
    bool dragging_ = false;
};

}  // namespace engine
