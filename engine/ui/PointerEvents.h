#pragma once
// Pointer events of the UI: small interfaces a component implements to hear them. An event goes
// to the nearest object, from the hit object up through its parents, that has a component with
// the interface, and to every such component on that object.
//   down        a press starts on the object
//   up          the press ends (sent to the object that took the down)
//   click       the press ended over the same object it began on, without dragging
//   enter/exit  the pointer comes over / leaves the object (a lifted touch leaves)
//   begin drag, drag, end drag   the pointer moved past the drag threshold while pressed
#include <glm/vec2.hpp>

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.f};       // pixels, origin top-left
    glm::vec2 delta{0.f};          // since the last event of this pointer
    glm::vec2 pressPosition{0.f};
    GameObject* pressed = nullptr;  // the object that took the press, if any
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

// All of them, with nothing done by default, for components that want several.
class PointerHandler : public PointerDownHandler, public PointerUpHandler, public PointerClickHandler,
                       public PointerEnterHandler, public PointerExitHandler {
public:
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerUp(const PointerEventData&) override {}
    void OnPointerClick(const PointerEventData&) override {}
    void OnPointerEnter(const PointerEventData&) override {}
    void OnPointerExit(const PointerEventData&) override {}
};

}  // namespace engine
