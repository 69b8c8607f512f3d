#pragma once
// UiSystem: the UI module's frame work. Each frame it routes queued pointer input
// (FramePhase::PlatformEvents), then in FramePhase::Render lays out every canvas when something
// the layout reads changed, and fills the draw list handed to the renderer.
//
// Drawing order: canvas units sorted by sorting order (a root canvas, or a nested canvas with
// override sorting; ties keep hierarchy order), each walked depth first in sibling order, so later
// is on top. Pointer hits walk the same order backwards; the first raycast-target graphic under
// the point wins, unless a fade group above it does not block raycasts (then it is passed over).
// A graphic is hit only through an enabled GraphicRaycaster on its nearest canvas.
#include "engine/render/UiDrawList.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class Renderer;

class UiSystem {
public:
    // Moves farther than this (pixels) turn a press into a drag and cancel its click.
    static constexpr float kDragThreshold = 10.f;

    // Adds the frame hooks and the reset of the module's state (RegisterUiTypes calls it).
    static void Install();

    // Pointer input in window pixels (origin top-left); queued and routed at the next frame's
    // platform events, or at once by ProcessInput.
    static void PointerDown(int pointerId, glm::vec2 screenPosition);
    static void PointerMove(int pointerId, glm::vec2 screenPosition);
    static void PointerUp(int pointerId, glm::vec2 screenPosition);
    static void ProcessInput();

    // Places every rectangle of every active canvas (layout groups and sliders included).
    static void UpdateLayout();
    // Raised by what the layout reads: rect transforms (their fields, placement, hierarchy,
    // activation and component list), canvases, layout groups, layout elements, sliders, scroll
    // views, texts and the screen. The Render phase lays out only after one (what a layout driver
    // writes raises it again, so it runs until nothing moves; the placement of each transform that
    // follows from its rect raises nothing).
    static void MarkLayoutChanged();
    // Raised by a rect transform whose own fields (anchors, pivot, anchored position, size) changed
    // and nothing else: the Render phase lays out only that rect's subtree again, or everything when
    // it sits under a layout driver or was not in the last layout.
    static void MarkRectChanged(RectTransform* rect);
    // Lays out and fills `list` (cleared first) in drawing order.
    static void BuildDrawList(UiDrawList& list);
    // The list the last Render phase built.
    static const UiDrawList& LastDrawList();
    // When no draw list is wanted (nothing consumes frames) the Render phase only lays out, so
    // hit tests stay right. Set by whoever installs the renderer; a world reset keeps it.
    static void SetDrawListWanted(bool wanted);
    // The object whose graphic takes a pointer at this point (after UpdateLayout), or none.
    static GameObject* HitTest(glm::vec2 screenPosition);

    // Textures of sprites are made on this renderer (none: images draw their colour alone).
    static void SetRenderer(Renderer* renderer);
    static Renderer* GetRenderer();
    // Changes with every SetRenderer and reset: a texture made under one generation belongs to the
    // renderer of that generation only, even when a later renderer has the same address.
    static uint64_t RendererGeneration();

    // Canvas side.
    static void RegisterCanvas(Canvas* canvas);
    static void UnregisterCanvas(Canvas* canvas);

    // Drops canvases, pointers, queued input and the last list; resets Screen.
    static void Reset();
};

}  // namespace engine
