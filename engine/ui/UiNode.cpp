/*
 * Sorts an object's components by kind in one pass, so that layout, drawing and hit tests can
 * follow plain pointers.
 */
#include "engine/ui/UiNode.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void UiNode::Refresh(const GameObject& go) {
    // The pointers are not owned and hold only for this version of the component list.
    if (seenVersion == go.ComponentsVersion()) return;
    seenVersion = go.ComponentsVersion();
    graphics.clear();
    drivers.clear();
    canvas = nullptr;
    raycaster = nullptr;
    group = nullptr;
    scroll = nullptr;
    element = nullptr;
    // Disabled components are kept too, so readers test Enabled() themselves. Of the single parts
    // the first one found wins.
    for (const auto& c : go.Components()) {
        Component* p = c.get();
        if (auto* x = dynamic_cast<Graphic*>(p)) graphics.push_back(x);
        // UiLayoutDriver is no Component, so both pointers are kept: one for Enabled(), one for
        // the call.
        if (auto* x = dynamic_cast<UiLayoutDriver*>(p)) drivers.push_back({p, x});
        if (auto* x = dynamic_cast<Canvas*>(p); x && !canvas) canvas = x;
        if (auto* x = dynamic_cast<GraphicRaycaster*>(p); x && !raycaster) raycaster = x;
        if (auto* x = dynamic_cast<FadeGroup*>(p); x && !group) group = x;
        if (auto* x = dynamic_cast<ScrollRect*>(p); x && !scroll) scroll = x;
        if (auto* x = dynamic_cast<LayoutElement*>(p); x && !element) element = x;
    }
}

}  // namespace engine
