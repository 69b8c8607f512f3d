/*
 * Turns anchors, pivot, offset and size delta into a rectangle and into matrices that lead to
 * screen pixels. PivotPositionIn holds the placement formula; Rect, UiWorldMatrix and LayoutIn all
 * rest on it, so the queries and the layout pass agree. The queries recurse up the parents until a
 * root canvas, which supplies its own size and matrix. The setters only store a field and mark the
 * layout; LayoutIn later writes the resulting Transform position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform::RectTransform() : node_(std::make_unique<UiNode>()) {}
// Defaulted here rather than in the header, because unique_ptr needs the complete UiNode to delete
// it.
RectTransform::~RectTransform() = default;

namespace {
// Sets a field of `rt` and tells the layout when it changes.
void Change(RectTransform* rt, glm::vec2& field, glm::vec2 v) {
    if (field == v) return;
    field = v;
    UiSystem::MarkRectChanged(rt);
}
}  // namespace

void RectTransform::SetAnchorMin(glm::vec2 v) { Change(this, anchorMin_, v); }
void RectTransform::SetAnchorMax(glm::vec2 v) { Change(this, anchorMax_, v); }
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Change(this, anchorMin_, min);
    Change(this, anchorMax_, max);
}
void RectTransform::SetPivot(glm::vec2 v) { Change(this, pivot_, v); }
void RectTransform::SetAnchoredPosition(glm::vec2 v) { Change(this, anchoredPosition_, v); }
void RectTransform::SetSizeDelta(glm::vec2 v) { Change(this, sizeDelta_, v); }

// The layout's own write of the local position follows from what it read: nothing to redo.
void RectTransform::OnTransformChanged() {
    if (!writingLayout_) UiSystem::MarkLayoutChanged();
}
void RectTransform::OnObjectChanged() { UiSystem::MarkLayoutChanged(); }
void RectTransform::OnActivated() { UiSystem::MarkLayoutChanged(); }
void RectTransform::OnDeactivated() { UiSystem::MarkLayoutChanged(); }

// Solves size = anchor span * parent size + delta for the delta. With anchors 0 to 1 in a parent
// 300 wide, a size of 200 gives 200 - 300 = -100. Without a RectTransform parent the parent size
// is 0 and the delta is the size itself.
void RectTransform::SetSizeOnAxis(int axis, float size) {
    const RectTransform* parent = ParentRect();
    const UiRect parentRect = parent ? parent->Rect() : UiRect{};
    const float parentSize = axis == 0 ? parentRect.width : parentRect.height;
    const float delta = size - (anchorMax_[axis] - anchorMin_[axis]) * parentSize;
    // The tolerance keeps float rounding from marking the layout again for a size that is already
    // right.
    if (std::abs(delta - sizeDelta_[axis]) > 0.01f) {
        sizeDelta_[axis] = delta;
        UiSystem::MarkLayoutChanged();
    }
}

// Only the direct parent counts: a plain Transform in between ends the UI tree, and the object
// below it acts as a top.
RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

namespace {
// A canvas at the top of a UI tree covers the screen, in canvas units.
const Canvas* RootCanvasOf(const RectTransform& rt) {
    // A canvas below another RectTransform is placed by its anchors like any child, so it is not
    // reported here.
    if (rt.ParentRect()) return nullptr;
    rt.Node().Refresh(*rt.GetGameObject());
    return rt.Node().canvas;
}
UiRect CenteredRect(glm::vec2 size) { return UiRect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}; }
}  // namespace

// Example on x: a parent from -100 with width 200, anchors 0 and 1, size delta -20, pivot 0.5 and
// position 0 give a0 = -100, a1 = 100, a size of 180 and the pivot at 0.
glm::vec2 RectTransform::PivotPositionIn(const UiRect& parentRect, glm::vec2& size) const {
    const glm::vec2 pmin{parentRect.x, parentRect.y};
    const glm::vec2 psize{parentRect.width, parentRect.height};
    const glm::vec2 a0 = pmin + psize * anchorMin_;
    const glm::vec2 a1 = pmin + psize * anchorMax_;
    size = (a1 - a0) + sizeDelta_;
    return a0 + (a1 - a0) * pivot_ + anchoredPosition_;
}

UiRect RectTransform::Rect() const {
    if (const Canvas* root = RootCanvasOf(*this)) return CenteredRect(root->CanvasSize());
    const RectTransform* parent = ParentRect();
    glm::vec2 size;
    PivotPositionIn(parent ? parent->Rect() : UiRect{}, size);
    return UiRect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

glm::vec2 RectTransform::Size() const {
    const UiRect r = Rect();
    return {r.width, r.height};
}

glm::mat4 RectTransform::LocalUiMatrix(glm::vec2 p) const {
    // Scale applies first, then rotation, then the move; own units start at the pivot, so both act
    // around it.
    glm::mat4 m = glm::translate(glm::mat4(1.f), glm::vec3(p, LocalPosition().z));
    m *= glm::mat4_cast(LocalRotation());
    return glm::scale(m, LocalScale());
}

glm::mat4 RectTransform::UiWorldMatrix() const {
    if (const Canvas* root = RootCanvasOf(*this)) return root->CanvasToScreenMatrix();
    const RectTransform* parent = ParentRect();
    glm::vec2 size;
    const glm::vec2 p = PivotPositionIn(parent ? parent->Rect() : UiRect{}, size);
    const glm::mat4 parentWorld = parent ? parent->UiWorldMatrix()
                                         : (Parent() ? Parent()->LocalToWorldMatrix() : glm::mat4(1.f));
    return parentWorld * LocalUiMatrix(p);
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& corners) const {
    const UiRect r = Rect();
    const glm::mat4 m = UiWorldMatrix();
    const glm::vec2 local[4] = {{r.x, r.y}, {r.x, r.Bottom()}, {r.Right(), r.Bottom()}, {r.Right(), r.y}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(local[i], 0.f, 1.f));
}

UiRect RectTransform::ScreenRect() const {
    std::array<glm::vec3, 4> c;
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const float h = float(Screen::Height());
    // y1 is the upper edge in y-up pixels, so it becomes the top: corners from y 100 to 300 on a
    // screen 1080 high give y = 780 and height 200.
    return UiRect{x0, h - y1, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenPointToLocal(glm::vec2 screenPoint, glm::vec2& local) const {
    const glm::mat4 m = UiWorldMatrix();
    // A scale of 0 on an axis flattens the matrix and leaves no inverse; `local` then stays
    // unwritten.
    if (std::abs(glm::determinant(m)) < 1e-12f) return false;
    const glm::vec4 p = glm::inverse(m) * glm::vec4(screenPoint.x, float(Screen::Height()) - screenPoint.y, 0.f, 1.f);
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    glm::vec2 local;
    if (!ScreenPointToLocal(screenPoint, local)) return false;
    const UiRect r = Rect();
    return local.x >= r.x && local.x <= r.Right() && local.y >= r.y && local.y <= r.Bottom();
}

UiRect RectTransform::LayoutIn(const UiRect& parentRect) {
    glm::vec2 size;
    const glm::vec2 p = PivotPositionIn(parentRect, size);
    const glm::vec3 position{p, LocalPosition().z};
    if (position != LocalPosition()) {
        writingLayout_ = true;
        SetLocalPosition(position);
        writingLayout_ = false;
    }
    return UiRect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

void RectTransform::BindFields(FieldBinder& b) {
    Transform::BindFields(b);
    // The binder gets the fields directly, past the setters, so the layout is marked here.
    UiSystem::MarkLayoutChanged();
    b.Value("anchorMin", anchorMin_);
    b.Value("anchorMax", anchorMax_);
    b.Value("pivot", pivot_);
    b.Value("anchoredPosition", anchoredPosition_);
    b.Value("sizeDelta", sizeDelta_);
}

}  // namespace engine
