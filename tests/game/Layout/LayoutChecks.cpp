/*
 * Measures the laid-out rectangles of a posed screen and reports each broken layout rule as a line
 * of text. LayoutFaults updates the layout, then walks the active objects once, checking texts,
 * scroll views and layout groups on the way and collecting the interactive objects. Those are
 * checked after the walk, because overlaps need the complete list. All checks append to one shared
 * vector, so an empty result means no fault was found. Rectangles are compared in screen pixels
 * with the origin at the top left.
 */
#include "LayoutChecks.h"

#include "UI/ButtonUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace Corvane::testing {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::UiRect;

constexpr float kSlack = 0.5f;  // pixels of rounding allowed at every edge

// Gives null for an object with a plain transform. The callers use the result directly, so the
// objects they pass must carry a RectTransform.
RectTransform* RectOf(const GameObject* go) { return dynamic_cast<RectTransform*>(go->GetTransform()); }

// Each edge is tested on its own: against an outer left edge at 0, an inner one at -0.5 still
// passes and one at -0.6 does not.
bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.Right() <= outer.Right() + kSlack &&
           inner.Bottom() <= outer.Bottom() + kSlack;
}

float OverlapArea(const UiRect& a, const UiRect& b) {
    const float w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
    const float h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
    // Both sides must exceed the slack, so neighbours sharing 0.3 px don't count. It also keeps
    // two negative sides, from rectangles apart on both axes, from multiplying into a positive
    // area.
    return w > kSlack && h > kSlack ? w * h : 0.f;
}

std::string RectText(const UiRect& r) { return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", r.x, r.y, r.width, r.height); }

// A null object gives false, so a tap that hits nothing counts as a miss.
bool IsDescendantOrSelf(const GameObject* go, const GameObject* ancestor) {
    for (; go; go = go->ParentObject())
        if (go == ancestor) return true;
    return false;
}

// The nearest scroll view above `go` and whether `go` lies inside its viewport.
const engine::ScrollRect* EnclosingScroll(const GameObject* go) {
    // The climb starts at the parent, so a scroll view doesn't enclose itself, and disabled scroll
    // views are passed over.
    for (const GameObject* p = go->ParentObject(); p; p = p->ParentObject())
        if (auto* s = p->GetComponent<engine::ScrollRect>(); s && s->Enabled()) return s;
    return nullptr;
}
// An object that is only partly outside the viewport counts as scrolled out too, because Inside
// needs the whole rectangle.
bool ScrolledOut(const GameObject* go) {
    const engine::ScrollRect* s = EnclosingScroll(go);
    return s && s->Viewport() && !Inside(RectOf(go)->ScreenRect(), s->Viewport()->ScreenRect());
}

void Walk(const GameObject* go, const std::function<void(const GameObject*)>& visit) {
    // An inactive object ends the descent, so its whole subtree goes unchecked.
    if (!go->ActiveInHierarchy()) return;
    visit(go);
    for (engine::Transform* child : go->GetTransform()->Children()) Walk(child->GetGameObject(), visit);
}

bool IsInteractive(const GameObject* go) {
    if (auto* b = go->GetComponent<UI::ButtonUI>(); b && b->Enabled()) return true;
    if (auto* b = go->GetComponent<engine::Button>(); b && b->Enabled()) return true;
    return false;
}

// The climb goes on after a match, so the topmost canvas wins over nested ones. The result is null
// when there is none.
const engine::Canvas* RootCanvas(const GameObject* go) {
    const engine::Canvas* found = nullptr;
    for (; go; go = go->ParentObject())
        if (auto* c = go->GetComponent<engine::Canvas>()) found = c;
    return found;
}

struct Interactive {
    const GameObject* go;
    UiRect rect;
};

// A backdrop button (a popup's shade that closes it) covers the canvas, notch included; it is exempt
// from every rule, since the window above it is meant to cover it.
bool IsBackdrop(const UiRect& r, const UiRect& area) { return r.width * r.height >= 0.9f * area.width * area.height; }

void CheckInteractives(const std::vector<Interactive>& items, const UiRect& area, const std::string& pose,
                       std::vector<std::string>& faults) {
    const UiRect safe = SafeAreaTopLeft();
    for (const Interactive& it : items) {
        const std::string name = PathOf(it.go);
        if (IsBackdrop(it.rect, area)) continue;
        // Both tests are needed: the safe area comes from the screen, while the canvas may cover
        // only a part of it.
        if (!Inside(it.rect, safe) || !Inside(it.rect, area))
            faults.push_back(fmt::format("{}: {} at {} is outside the safe area {}", pose, name, RectText(it.rect),
                                         RectText(safe)));
        const glm::vec2 centre{it.rect.x + it.rect.width * 0.5f, it.rect.y + it.rect.height * 0.5f};
        const GameObject* hit = engine::UiSystem::HitTest(centre);
        // The hit may be a child, such as a label on the button. Anything outside the button's own
        // subtree means that something else takes the tap.
        if (!IsDescendantOrSelf(hit, it.go))
            faults.push_back(fmt::format("{}: a tap at the centre of {} hits {}", pose, name, hit ? PathOf(hit) : "nothing"));
    }
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Interactive &a = items[i], &b = items[j];
            if (IsBackdrop(a.rect, area) || IsBackdrop(b.rect, area)) continue;
            // A button nested in another is expected to share its area, so such a pair is not an
            // overlap.
            if (IsDescendantOrSelf(a.go, b.go) || IsDescendantOrSelf(b.go, a.go)) continue;
            if (OverlapArea(a.rect, b.rect) > 0.f)
                faults.push_back(fmt::format("{}: {} {} overlaps {} {}", pose, PathOf(a.go), RectText(a.rect),
                                             PathOf(b.go), RectText(b.rect)));
        }
}

void CheckText(const GameObject* go, const std::string& pose, std::vector<std::string>& faults) {
    auto* text = go->GetComponent<engine::Text>();
    // Text that is partly or wholly scrolled out is skipped along with empty and disabled text.
    if (!text || !text->Enabled() || text->GetText().empty() || ScrolledOut(go)) return;
    const RectTransform* rt = RectOf(go);
    const UiRect r = rt->ScreenRect();
    const float units = rt->Rect().width;
    // Guards the division below, and skips labels that have no width to measure against.
    if (units <= 0.f || r.width <= 0.f) return;
    // The last argument is pixels per local unit: a label 200 units wide that covers 300 px is
    // measured at scale 1.5, so the text size can be compared with the pixel rectangle.
    const engine::TextLayout& layout = text->Layout(r.width, r.height, r.width / units);
    if (layout.size.x > r.width + 1.f || layout.size.y > r.height + 1.f)
        faults.push_back(fmt::format("{}: the text '{}' of {} needs {:.0f} x {:.0f} px in {:.0f} x {:.0f}", pose,
                                     text->GetText(), PathOf(go), layout.size.x, layout.size.y, r.width, r.height));
}

// The cells a layout group places must be on screen, unless a scroll view shows them in turn.
void CheckLaidOutCells(const GameObject* go, const UiRect& area, const std::string& pose, std::vector<std::string>& faults) {
    const bool group = go->GetComponent<engine::HorizontalLayoutGroup>() || go->GetComponent<engine::GridLayoutGroup>();
    // Cells in a scroll view may rightly lie off screen until they are scrolled in, so groups
    // inside one, or on the same object as one, are excused.
    if (!group || EnclosingScroll(go) || go->GetComponent<engine::ScrollRect>()) return;
    for (engine::Transform* child : go->GetTransform()->Children()) {
        const GameObject* cell = child->GetGameObject();
        const auto* element = cell->GetComponent<engine::LayoutElement>();
        // The group doesn't place these children, so their position says nothing about its layout.
        if (!cell->ActiveInHierarchy() || (element && element->IgnoreLayout())) continue;
        const UiRect r = RectOf(cell)->ScreenRect();
        if (!Inside(r, area))
            faults.push_back(fmt::format("{}: {} at {} is laid out off the screen {}", pose, PathOf(cell), RectText(r),
                                         RectText(area)));
    }
}

void CheckScroll(const GameObject* go, const std::string& pose, std::vector<std::string>& faults) {
    auto* scroll = go->GetComponent<engine::ScrollRect>();
    if (!scroll || !scroll->Enabled() || !scroll->Content() || !scroll->Viewport()) return;
    for (engine::Transform* child : scroll->Content()->Children()) {
        const GameObject* cell = child->GetGameObject();
        // Inactive cells are passed over, so the first cell means the first active one.
        if (!cell->ActiveInHierarchy()) continue;
        const UiRect r = RectOf(cell)->ScreenRect(), view = scroll->Viewport()->ScreenRect();
        if (!Inside(r, view))
            faults.push_back(fmt::format("{}: the first cell {} at {} is outside the viewport {} of {}", pose,
                                         PathOf(cell), RectText(r), RectText(view), PathOf(go)));
        // Ends after one measured cell, since later ones may lie beyond the viewport. A view that
        // opens scrolled away from its start is therefore reported.
        return;
    }
}

}  // namespace

engine::UiRect SafeAreaTopLeft() {
    const UiRect s = engine::Screen::SafeArea();
    // The engine measures the safe area from the bottom edge, so y is flipped: on a screen 2000
    // high, y 60 and height 1840 give a top of 2000 - 60 - 1840 = 100.
    return UiRect{s.x, float(engine::Screen::Height()) - s.y - s.height, s.width, s.height};
}

std::string PathOf(const GameObject* go) {
    std::string path = go->Name();
    // Stops below the topmost ancestor, whose name is left out: Fight under Panel under Root gives
    // Panel/Fight.
    for (const GameObject* p = go->ParentObject(); p && p->ParentObject(); p = p->ParentObject()) path = p->Name() + "/" + path;
    return path;
}

std::vector<std::string> LayoutFaults(const GameObject* root, const std::string& pose) {
    std::vector<std::string> faults;
    // A missing screen is reported as a fault of its own, so it can't pass as a clean layout.
    if (!root) return {pose + ": nothing on screen"};
    // Has to come before any rectangle is read, or the checks would measure an earlier layout.
    engine::UiSystem::UpdateLayout();
    const engine::Canvas* canvas = RootCanvas(root);
    // Without a canvas above the root, the whole screen is the allowed area.
    const UiRect area = canvas ? canvas->ScreenArea() : UiRect{0, 0, float(engine::Screen::Width()), float(engine::Screen::Height())};
    std::vector<Interactive> items;
    Walk(root, [&](const GameObject* go) {
        // Scrolled-out objects are left out of the list, which exempts them from the safe area,
        // tap and overlap rules alike.
        if (IsInteractive(go) && !ScrolledOut(go)) items.push_back({go, RectOf(go)->ScreenRect()});
        CheckText(go, pose, faults);
        CheckScroll(go, pose, faults);
        CheckLaidOutCells(go, area, pose, faults);
    });
    CheckInteractives(items, area, pose, faults);
    return faults;
}

}  // namespace Corvane::testing
