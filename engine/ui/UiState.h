#pragma once
// The UI module's shared state (internal to engine/ui).
#include "engine/render/UiDrawList.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Canvas;
class Renderer;
class RectTransform;

struct UiCanvasUnit {
    Canvas* canvas;
    RectTransform* rect;
    int order;
    std::vector<int> path;  // sibling indices from the scene root, for ties
};

struct UiState {
    std::vector<Ref<Canvas>> canvases;
    UiDrawList lastList;
    std::vector<UiCanvasUnit> units;  // sorted, refreshed by UpdateLayout
    bool layoutDirty = true;          // something the layout reads changed since the last one
    // Rects whose own fields alone changed since the last layout (while layoutDirty is not set).
    std::vector<Ref<RectTransform>> movedRects;
    uint64_t layoutPass = 0;  // counts whole layouts
};

UiState& UiGlobals();
// Forgets the pointers and the queued input (UiInput.cpp).
void ResetUiInput();

}  // namespace engine
