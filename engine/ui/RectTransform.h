#pragma once
// RectTransform: the transform of a UI object. Its rectangle is placed inside the parent's
// rectangle by anchors (fractions of the parent, (0,0) = lower left), a pivot (fraction of its own
// rectangle), an anchored position (pivot offset from the anchor reference point) and a size delta
// (added to the distance between the anchors). Scale and rotation come from Transform and apply
// around the pivot. Canvas units run y up; a root canvas maps them onto screen pixels.
//
// Rect() and the world queries are computed from the current fields. Layout groups and sliders
// write their children's fields during UiSystem::UpdateLayout, which also refreshes the object's
// Transform position and the cached screen rectangle that drawing and hit tests use.
#include "engine/render/UiDrawList.h"
#include "engine/scene/Transform.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <memory>

namespace engine {

struct UiNode;

class RectTransform : public Transform {
public:
    static constexpr std::string_view TypeName = "RectTransform";
    RectTransform();
    ~RectTransform() override;

    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    // Sets the size on one axis (0 = x, 1 = y) to `size` units, whatever the anchors there span.
    void SetSizeOnAxis(int axis, float size);

    // The rectangle in its own units, relative to the pivot (x, y = lower-left corner, y up).
    UiRect Rect() const;
    glm::vec2 Size() const;
    // Own units to screen pixels with y up from the lower-left corner.
    glm::mat4 UiWorldMatrix() const;
    // Lower left, upper left, upper right, lower right, in screen pixels (y up).
    void GetWorldCorners(std::array<glm::vec3, 4>& corners) const;
    // The bounds of the world corners in draw-list pixels (origin top-left).
    UiRect ScreenRect() const;
    // Screen point (pixels, origin top-left) into this rectangle's own units (relative to pivot).
    bool ScreenPointToLocal(glm::vec2 screenPoint, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // The nearest RectTransform parent, none at the top of a UI tree.
    RectTransform* ParentRect() const;

    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

    // UI module side: the per-object cache of UI parts and the last layout results.
    UiNode& Node() const { return *node_; }
    // Places this rectangle inside `parentRect` (parent units) and refreshes the Transform position.
    UiRect LayoutIn(const UiRect& parentRect);

protected:
    void OnTransformChanged() override;
    void OnObjectChanged() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    glm::mat4 LocalUiMatrix(glm::vec2 pivotPosition) const;
    glm::vec2 PivotPositionIn(const UiRect& parentRect, glm::vec2& size) const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.f};
    glm::vec2 sizeDelta_{100.f, 100.f};
    std::unique_ptr<UiNode> node_;
    bool writingLayout_ = false;  // LayoutIn is placing this transform
};

}  // namespace engine
