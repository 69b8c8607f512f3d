// UiSystem's pointer routing: queued pointer input turned into the events of PointerEvents.h.
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiState.h"
#include "engine/ui/UiSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <map>

namespace engine {
namespace {

enum class PointerAction { Down, Move, Up };

struct QueuedPointer {
    PointerAction action;
    int id;
    glm::vec2 position;
};

// One per pointer id. The targets are found at the press and kept as Refs, because a handler may
// destroy the objects before the release.
struct PointerState {
    PointerEventData data;
    Ref<GameObject> pressTarget, clickTarget, dragTarget;
    bool pressed = false;
    bool eligibleForClick = false;
    std::vector<Ref<GameObject>> hovered;  // the hit object and its parents
};

struct InputState {
    std::vector<QueuedPointer> queue;
    std::map<int, PointerState> pointers;
};

InputState& In() {
    static InputState state;
    return state;
}

// The nearest object from `from` up with an active component implementing H.
template <class H> GameObject* FindHandler(GameObject* from) {
    // A null `from`, as after a missed hit test, gives null.
    for (GameObject* g = from; g; g = g->ParentObject()) {
        for (const auto& c : g->Components()) {
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return g;
        }
    }
    return nullptr;
}

// Calls every active H on `object`; a handler may destroy or add components meanwhile.
template <class H, class F> void Send(GameObject* object, F call) {
    if (!object) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->Components()) {
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        // Checked just before each call, so a component that an earlier handler destroyed or
        // disabled is skipped.
        if (c && c->IsActiveAndEnabled()) call(dynamic_cast<H*>(c));
    }
}

// Compares the old and new parent chains, so shared parents get no event: moving between two
// buttons of one panel exits the first and enters the second, while the panel hears nothing. Exits
// run from the innermost object outwards, enters from the outermost inwards.
void UpdateHover(PointerState& p, GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = hit; g; g = g->ParentObject()) chain.emplace_back(g);
    const auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& g) {
        return std::find(list.begin(), list.end(), g) != list.end();
    };
    const std::vector<Ref<GameObject>> old = std::move(p.hovered);
    // Stored before any handler runs; the loops walk the local copies.
    p.hovered = chain;
    for (const Ref<GameObject>& g : old) {
        if (g && !contains(chain, g)) Send<PointerExitHandler>(g.Get(), [&](auto* h) { h->OnPointerExit(p.data); });
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it && !contains(old, *it)) Send<PointerEnterHandler>(it->Get(), [&](auto* h) { h->OnPointerEnter(p.data); });
    }
}

void SetPosition(PointerState& p, glm::vec2 position) {
    p.data.delta = position - p.data.position;
    p.data.position = position;
}

void Down(int id, glm::vec2 position) {
    PointerState& p = In().pointers[id];
    p.data.pointerId = id;
    SetPosition(p, position);
    // A new press has not moved yet, whatever distance lies between it and the pointer's last
    // position.
    p.data.delta = {};
    p.data.pressPosition = position;
    p.data.dragging = false;
    GameObject* hit = UiSystem::HitTest(position);
    UpdateHover(p, hit);
    p.pressed = true;
    p.eligibleForClick = true;
    GameObject* down = FindHandler<PointerDownHandler>(hit);
    p.clickTarget = FindHandler<PointerClickHandler>(hit);
    // Without a down handler the click target counts as pressed, so it is still reported in
    // `data.pressed` and gets the up event if it handles one.
    p.pressTarget = down ? down : p.clickTarget.Get();
    p.dragTarget = FindHandler<DragHandler>(hit);
    p.data.pressed = p.pressTarget.Get();
    Send<PointerDownHandler>(down, [&](auto* h) { h->OnPointerDown(p.data); });
}

void Move(int id, glm::vec2 position) {
    PointerState& p = In().pointers[id];
    p.data.pointerId = id;
    SetPosition(p, position);
    UpdateHover(p, UiSystem::HitTest(position));
    // An unpressed pointer only hovers.
    if (!p.pressed) return;
    // Measured from the press position and not from the last move, so many small moves add up to a
    // drag.
    if (!p.data.dragging && glm::length(position - p.data.pressPosition) > UiSystem::kDragThreshold) {
        p.data.dragging = true;
        // Passing the threshold rules out the click even when no object handles the drag.
        p.eligibleForClick = false;
        GameObject* drag = p.dragTarget.Get();
        Send<BeginDragHandler>(drag, [&](auto* h) { h->OnBeginDrag(p.data); });
        // A press under a drag handler of another object ends when the drag takes over.
        if (drag && p.pressTarget && p.pressTarget.Get() != drag) {
            Send<PointerUpHandler>(p.pressTarget.Get(), [&](auto* h) { h->OnPointerUp(p.data); });
            p.pressTarget.Reset();
            p.data.pressed = nullptr;
        }
    }
    // The move that starts a drag sends OnBeginDrag and then OnDrag.
    if (p.data.dragging) Send<DragHandler>(p.dragTarget.Get(), [&](auto* h) { h->OnDrag(p.data); });
}

void Up(int id, glm::vec2 position) {
    auto it = In().pointers.find(id);
    // A release without a press is ignored, and a pointer that only hovers keeps its state.
    if (it == In().pointers.end() || !it->second.pressed) return;
    // A release at a new place counts as a move first, so it can still update the hover or start a
    // drag.
    if (position != it->second.data.position) Move(id, position);
    PointerState& p = In().pointers[id];
    p.data.delta = {};
    GameObject* hit = UiSystem::HitTest(position);
    Send<PointerUpHandler>(p.pressTarget.Get(), [&](auto* h) { h->OnPointerUp(p.data); });
    // The release must lead to the same click handler as the press. Pressing a button's label and
    // releasing on its icon still clicks, as both lead up to the button.
    if (p.eligibleForClick && p.clickTarget && FindHandler<PointerClickHandler>(hit) == p.clickTarget.Get()) {
        Send<PointerClickHandler>(p.clickTarget.Get(), [&](auto* h) { h->OnPointerClick(p.data); });
    }
    if (p.data.dragging) Send<EndDragHandler>(p.dragTarget.Get(), [&](auto* h) { h->OnEndDrag(p.data); });
    p.pressed = false;
    UpdateHover(p, nullptr);  // a lifted touch leaves what it was over
    // Erased last, since the exit handlers above still read the pointer's data.
    In().pointers.erase(id);
}

}  // namespace

// These three only queue; the events are sent when ProcessInput runs.
void UiSystem::PointerDown(int id, glm::vec2 p) { In().queue.push_back({PointerAction::Down, id, p}); }
void UiSystem::PointerMove(int id, glm::vec2 p) { In().queue.push_back({PointerAction::Move, id, p}); }
void UiSystem::PointerUp(int id, glm::vec2 p) { In().queue.push_back({PointerAction::Up, id, p}); }

void UiSystem::ProcessInput() {
    if (In().queue.empty()) return;
    // The queue is taken out first, so input that a handler adds waits for the next call and does
    // not grow the list being walked.
    const std::vector<QueuedPointer> queue = std::move(In().queue);
    In().queue.clear();
    // Hit tests read the rectangles stored by the layout, so these must be current before the
    // first event.
    UpdateLayout();
    for (const QueuedPointer& q : queue) {
        switch (q.action) {
            case PointerAction::Down: Down(q.id, q.position); break;
            case PointerAction::Move: Move(q.id, q.position); break;
            case PointerAction::Up: Up(q.id, q.position); break;
        }
        UpdateLayout();  // a handler may have moved or shown things
    }
}

// Drops presses and drags in progress without sending up, end-drag or exit events.
void ResetUiInput() { In() = InputState{}; }

}  // namespace engine
