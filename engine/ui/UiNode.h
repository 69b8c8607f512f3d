#pragma once
// UiNode: what the UI module keeps per RectTransform between frames: the object's UI parts found
// once (refreshed when its component list changes, so walks need no per-frame casts) and the last
// layout results (world matrix, screen rectangle, pixel scale).
#include "engine/render/UiDrawList.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Canvas;
class Graphic;
class FadeGroup;
class ScrollRect;
class LayoutElement;
class GraphicRaycaster;
class UiLayoutDriver;

struct UiNode {
    uint64_t seenVersion = 0;  // the object's ComponentsVersion() the parts were taken at
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    FadeGroup* group = nullptr;
    ScrollRect* scroll = nullptr;
    LayoutElement* element = nullptr;
    std::vector<Graphic*> graphics;
    struct Driver {
        Component* component;
        UiLayoutDriver* driver;
    };
    std::vector<Driver> drivers;

    glm::mat4 world{1.f};
    UiRect rect;        // the rectangle laid out, in its own space
    UiRect screenRect;  // draw-list pixels
    float pixelScale = 1.f;
    uint64_t laidOutPass = 0;  // the whole layout that last reached this node

    // Re-reads the parts when the object's components changed since the last call.
    void Refresh(const GameObject& go);
};

// Implemented by components that place or size their children (layout groups, sliders); run on
// the parent before its children are laid out.
class UiLayoutDriver {
public:
    virtual ~UiLayoutDriver() = default;
    virtual void DriveChildren() = 0;
};

}  // namespace engine
