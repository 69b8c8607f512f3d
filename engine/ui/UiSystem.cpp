/*
 * Lays out, draws and hit-tests the canvases. The render hook runs a whole layout when layoutDirty
 * is set, or else redoes just the subtrees in movedRects, and then fills the draw list from the
 * results kept in each UiNode. CollectUnits sorts the canvases that draw on their own; drawing
 * walks them from back to front and HitTest from front to back, so the topmost object answers.
 * HitTest does no layout itself, so UpdateLayout must have run after the last change.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiState.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

UiState& UiGlobals() {
    static UiState state;
    return state;
}

namespace {

int g_inputHook = 0, g_renderHook = 0;
bool g_drawListWanted = true;
// Plain values, never destroyed: sprites released during static destruction still read them.
Renderer* g_renderer = nullptr;
uint64_t g_rendererGeneration = 0;

void FillDrawList(UiDrawList& list);
void RelayoutChangedRects();

void RenderPhase() {
    if (UiGlobals().layoutDirty) {
        UiSystem::UpdateLayout();
    } else if (!UiGlobals().movedRects.empty()) {
        RelayoutChangedRects();
    }
    // Layout runs even when no list is wanted, so hit tests keep working.
    if (g_drawListWanted) FillDrawList(UiGlobals().lastList);
}

// Canvas space has its origin in the middle: a size of 800 x 600 gives x from -400 to 400 and y
// from -300 to 300.
UiRect CenteredRect(glm::vec2 size) { return UiRect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}; }

UiRect ScreenBounds(const glm::mat4& m, const UiRect& r) {
    // All four corners are transformed because a rotated rectangle can have its extremes at any of
    // them.
    const glm::vec2 local[4] = {{r.x, r.y}, {r.x, r.Bottom()}, {r.Right(), r.Bottom()}, {r.Right(), r.y}};
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (const auto& l : local) {
        const glm::vec4 p = m * glm::vec4(l, 0.f, 1.f);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // The matrix's y points up and the draw list's y points down. On a screen 1080 high, corners
    // between y 900 and 1000 give a top of 80 and a height of 100.
    return UiRect{x0, float(Screen::Height()) - y1, x1 - x0, y1 - y0};
}

// Edges count as inside, so a point on a shared edge lies in both rectangles.
bool Inside(const UiRect& r, glm::vec2 p) { return p.x >= r.x && p.x <= r.Right() && p.y >= r.y && p.y <= r.Bottom(); }

RectTransform* AsRect(Transform* t) { return dynamic_cast<RectTransform*>(t); }

// The caller must have refreshed the node, since its drivers are read here. CollectUnits does so
// for canvases, the loop below for children and RelayoutChangedRects for single rects.
void LayoutNode(RectTransform* rt, const glm::mat4& world, const UiRect& rect) {
    UiNode& node = rt->Node();
    node.laidOutPass = UiGlobals().layoutPass;
    node.world = world;
    node.rect = rect;
    node.screenRect = ScreenBounds(world, rect);
    // The length of the y column is the scale along y, and a rotation does not change it.
    node.pixelScale = glm::length(glm::vec3(world[1]));
    for (auto& d : node.drivers) {
        if (d.component->Enabled()) d.driver->DriveChildren();
    }
    for (Transform* t : rt->Children()) {
        RectTransform* child = AsRect(t);
        // An inactive child keeps its old results and its old laidOutPass, by which
        // CanRelayoutAlone later knows them as stale.
        if (!child || !child->GetGameObject()->ActiveSelf()) continue;
        child->Node().Refresh(*child->GetGameObject());
        const UiRect childRect = child->LayoutIn(rect);
        LayoutNode(child, world * child->LocalMatrix(), childRect);
    }
}

bool DrivesChildren(const UiNode& node) {
    for (const auto& d : node.drivers)
        if (d.component->Enabled()) return true;
    return false;
}

// A rect can be laid out again alone when its parent was in the last whole layout and no rect
// above it runs a layout driver (which may place it, or size itself from it).
bool CanRelayoutAlone(const RectTransform& rt) {
    const RectTransform* parent = rt.ParentRect();
    // If the current pass is 7 and the parent was last reached in pass 5, its matrix and rectangle
    // are out of date.
    if (!parent || parent->Node().laidOutPass != UiGlobals().layoutPass) return false;
    for (const RectTransform* a = parent; a; a = a->ParentRect())
        if (DrivesChildren(a->Node())) return false;
    return true;
}

// The same placement as the whole layout gives, for the subtrees of the rects changed alone.
void RelayoutChangedRects() {
    std::vector<Ref<RectTransform>> changed;
    // Swapped out first, so rects marked during this work go into a fresh list and not the one
    // being walked.
    changed.swap(UiGlobals().movedRects);
    for (const Ref<RectTransform>& ref : changed) {
        RectTransform* rt = ref.Get();
        if (!rt || !rt->GetGameObject()->ActiveInHierarchy()) continue;  // activation lays out all
        if (!CanRelayoutAlone(*rt)) {
            // One rect that cannot be done alone makes the whole layout run, which also covers the
            // rest of the list.
            UiSystem::UpdateLayout();
            return;
        }
        const UiNode& parent = rt->ParentRect()->Node();
        rt->Node().Refresh(*rt->GetGameObject());
        const UiRect rect = rt->LayoutIn(parent.rect);
        // Order in the list does not matter: if a child comes before its changed parent, the
        // parent's turn lays the child out again.
        LayoutNode(rt, parent.world * rt->LocalMatrix(), rect);
    }
}

// Sibling indices from the root down. Compared element by element, {0, 1} sorts before {0, 1, 0},
// so at equal order a canvas draws before one nested in it.
std::vector<int> PathOf(const Transform* t) {
    std::vector<int> path;
    for (; t; t = t->Parent()) path.push_back(t->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

void CollectUnits() {
    UiState& s = UiGlobals();
    s.units.clear();
    std::erase_if(s.canvases, [](const Ref<Canvas>& c) { return !c; });
    for (const Ref<Canvas>& ref : s.canvases) {
        Canvas* c = ref.Get();
        RectTransform* rt = AsRect(c->GetTransform());
        if (!rt || !c->IsActiveAndEnabled()) continue;
        const bool root = rt->ParentRect() == nullptr;
        // A nested canvas without its own sorting is drawn as part of the unit around it.
        if (!root && !c->OverrideSorting()) continue;
        rt->Node().Refresh(*rt->GetGameObject());
        s.units.push_back({c, rt, c->SortingOrder(), PathOf(rt)});
    }
    std::stable_sort(s.units.begin(), s.units.end(), [](const UiCanvasUnit& a, const UiCanvasUnit& b) {
        return a.order != b.order ? a.order < b.order : a.path < b.path;
    });
}

// What the walk carries down: fade alpha, raycast blocking, the canvas's raycaster and the clip.
struct WalkState {
    float alpha = 1.f;
    bool blocks = true;
    bool hittable = false;
    bool clipped = false;
    UiRect clip;
};

void ClipTo(WalkState& s, const UiRect& r) {
    // The first clip is taken as it is, since `clip` means nothing until `clipped` is set; later
    // ones can only narrow it.
    s.clip = s.clipped ? s.clip.Intersect(r) : r;
    s.clipped = true;
}

bool IsOwnUnit(const UiNode& node, const Canvas* unitCanvas) {
    // The unit's own canvas is let through, or the walk would stop at its first node.
    return node.canvas && node.canvas != unitCanvas && node.canvas->Enabled() && node.canvas->OverrideSorting();
}

void EnterNode(const UiNode& node, WalkState& s) {
    // The nearest enabled canvas decides alone: a nested one without an active raycaster makes its
    // content unhittable even if the outer canvas has one.
    if (node.canvas && node.canvas->Enabled()) s.hittable = node.raycaster && node.raycaster->IsActiveAndEnabled();
    if (node.group && node.group->Enabled()) {
        // Fades multiply, so 0.5 inside 0.5 gives 0.25. Blocking can only be switched off on the
        // way down; an inner group cannot restore it.
        s.alpha *= node.group->Alpha();
        if (!node.group->BlocksRaycasts()) s.blocks = false;
    }
}

// A nested canvas unit starts with the fade and raycast state its ancestors pass down, but not
// their viewport clip: it draws above them, so a raised list cell shows whole, with whatever it
// holds beyond its edges (a tutorial arrow above a list's first row).
WalkState InheritedState(RectTransform* rt) {
    std::vector<RectTransform*> chain;
    for (RectTransform* p = rt->ParentRect(); p; p = p->ParentRect()) chain.push_back(p);
    WalkState s;
    // Outermost first, because the last canvas entered sets `hittable`.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) EnterNode((*it)->Node(), s);
    return s;
}

// The state is passed by value, so a node's fade and clip reach its children but not its siblings.
void DrawNode(RectTransform* rt, const Canvas* unit, WalkState s, UiDrawList& list) {
    if (!rt->GetGameObject()->ActiveInHierarchy()) return;
    UiNode& node = rt->Node();
    if (IsOwnUnit(node, unit)) return;
    EnterNode(node, s);
    if (s.alpha > 0.f) {
        for (Graphic* g : node.graphics) {
            if (g->IsActiveAndEnabled()) g->Draw(UiDrawArgs{list, node.screenRect, s.alpha, node.pixelScale});
        }
    }
    // Taken after the node's own graphics are drawn, so the viewport cuts the children but not the
    // scroll object's background.
    const bool clips = node.scroll && node.scroll->Enabled() && node.scroll->Viewport();
    if (clips) {
        ClipTo(s, node.scroll->Viewport()->Node().screenRect);
        list.PushClip(s.clip);
    }
    for (Transform* t : rt->Children()) {
        if (RectTransform* child = AsRect(t)) DrawNode(child, unit, s, list);
    }
    if (clips) list.PopClip();
}

// Mirrors DrawNode backwards: children before their parent and the last sibling first, since what
// is drawn later lies on top.
GameObject* HitNode(RectTransform* rt, const Canvas* unit, WalkState s, glm::vec2 p) {
    GameObject* go = rt->GetGameObject();
    if (!go->ActiveInHierarchy()) return nullptr;
    UiNode& node = rt->Node();
    if (IsOwnUnit(node, unit)) return nullptr;
    EnterNode(node, s);
    // The viewport clip applies to the children only; the node itself is tested against the clip
    // it was given, as in DrawNode.
    WalkState inner = s;
    if (node.scroll && node.scroll->Enabled() && node.scroll->Viewport()) {
        ClipTo(inner, node.scroll->Viewport()->Node().screenRect);
    }
    if (!inner.clipped || Inside(inner.clip, p)) {
        const auto& children = rt->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            RectTransform* child = AsRect(*it);
            if (!child) continue;
            if (GameObject* hit = HitNode(child, unit, inner, p)) return hit;
        }
    }
    // Tested after the children, so a child that reaches beyond its parent's rectangle can still
    // be hit.
    if (!s.blocks || !s.hittable || (s.clipped && !Inside(s.clip, p)) || !Inside(node.screenRect, p)) return nullptr;
    for (Graphic* g : node.graphics) {
        if (g->IsActiveAndEnabled() && g->RaycastTarget()) return go;
    }
    return nullptr;
}

// The draw list from the last layout's results (the units are taken afresh: a canvas may have gone).
void FillDrawList(UiDrawList& list) {
    list.Clear();
    CollectUnits();
    for (const UiCanvasUnit& u : UiGlobals().units) {
        DrawNode(u.rect, u.canvas, u.rect->ParentRect() ? InheritedState(u.rect) : WalkState{}, list);
    }
}

}  // namespace

void UiSystem::MarkLayoutChanged() { UiGlobals().layoutDirty = true; }

void UiSystem::MarkRectChanged(RectTransform* rect) {
    UiState& s = UiGlobals();
    if (s.layoutDirty) return;  // the whole layout comes anyway
    // Only the last entry is compared, which catches repeated changes to one rect cheaply; a rect
    // listed twice is just laid out twice.
    if (s.movedRects.empty() || s.movedRects.back() != rect) s.movedRects.emplace_back(rect);
}

void UiSystem::RegisterCanvas(Canvas* canvas) {
    auto& list = UiGlobals().canvases;
    if (std::find(list.begin(), list.end(), canvas) == list.end()) list.push_back(canvas);
    MarkLayoutChanged();
}

void UiSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase_if(UiGlobals().canvases, [canvas](const Ref<Canvas>& c) { return c == canvas || !c; });
    MarkLayoutChanged();
}

void UiSystem::UpdateLayout() {
    UiGlobals().layoutDirty = false;  // what this layout moves raises it again
    UiGlobals().movedRects.clear();
    // Raised before the walk, because LayoutNode stamps each node it reaches with this number.
    ++UiGlobals().layoutPass;
    CollectUnits();
    for (const UiCanvasUnit& u : UiGlobals().units) {
        if (u.rect->ParentRect()) continue;  // nested units are laid out with their root
        LayoutNode(u.rect, u.canvas->CanvasToScreenMatrix(), CenteredRect(u.canvas->CanvasSize()));
    }
}

void UiSystem::BuildDrawList(UiDrawList& list) {
    UpdateLayout();
    FillDrawList(list);
}

GameObject* UiSystem::HitTest(glm::vec2 p) {
    CollectUnits();
    const auto& units = UiGlobals().units;
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        if (!it->canvas->IsActiveAndEnabled()) continue;
        const WalkState s = it->rect->ParentRect() ? InheritedState(it->rect) : WalkState{};
        if (GameObject* hit = HitNode(it->rect, it->canvas, s, p)) return hit;
    }
    return nullptr;
}

const UiDrawList& UiSystem::LastDrawList() { return UiGlobals().lastList; }
void UiSystem::SetRenderer(Renderer* renderer) {
    g_renderer = renderer;
    // Raised even when the pointer is the same, so a holder of textures can tell a new renderer at
    // an old address from the one it used.
    ++g_rendererGeneration;
}
uint64_t UiSystem::RendererGeneration() { return g_rendererGeneration; }
void UiSystem::SetDrawListWanted(bool wanted) { g_drawListWanted = wanted; }
Renderer* UiSystem::GetRenderer() { return g_renderer; }

void UiSystem::Install() {
    FrameLoop::RemoveHook(g_inputHook);
    FrameLoop::RemoveHook(g_renderHook);
    g_inputHook = FrameLoop::AddHook(FramePhase::PlatformEvents, [] { ProcessInput(); });
    g_renderHook = FrameLoop::AddHook(FramePhase::Render, [] { RenderPhase(); });
    FrameLoop::AddResetHook(&g_inputHook, [] { Reset(); });
}

void UiSystem::Reset() {
    UiState& s = UiGlobals();
    s.canvases.clear();
    s.units.clear();
    s.lastList.Clear();
    // Also takes care of movedRects, which the next whole layout clears.
    s.layoutDirty = true;
    // The hooks stay installed, but a renderer must be set again before images get textures.
    g_renderer = nullptr;
    ++g_rendererGeneration;
    ResetUiInput();
    Screen::Reset();
}

}  // namespace engine
