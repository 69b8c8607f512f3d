#include "engine/ui/UiNode.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void UiNode::Refresh(const GameObject& go) {
    const auto& list = go.Components();
    bool same = list.size() == seen.size();
    for (size_t i = 0; same && i < list.size(); ++i) same = list[i].get() == seen[i];
    if (same) return;
    seen.clear();
    graphics.clear();
    drivers.clear();
    canvas = nullptr;
    raycaster = nullptr;
    group = nullptr;
    scroll = nullptr;
    element = nullptr;
    for (const auto& c : list) {
        Component* p = c.get();
        seen.push_back(p);
        if (auto* x = dynamic_cast<Graphic*>(p)) graphics.push_back(x);
        if (auto* x = dynamic_cast<UiLayoutDriver*>(p)) drivers.push_back({p, x});
        if (auto* x = dynamic_cast<Canvas*>(p); x && !canvas) canvas = x;
        if (auto* x = dynamic_cast<GraphicRaycaster*>(p); x && !raycaster) raycaster = x;
        if (auto* x = dynamic_cast<FadeGroup*>(p); x && !group) group = x;
        if (auto* x = dynamic_cast<ScrollRect*>(p); x && !scroll) scroll = x;
        if (auto* x = dynamic_cast<LayoutElement*>(p); x && !element) element = x;
    }
}

}  // namespace engine
