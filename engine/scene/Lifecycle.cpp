/*
 * Runs component hooks and carries out destruction. Awaken creates and activates a component,
 * Activate puts it in the per-frame lists and the start queue, RunPendingStarts starts it, and
 * from then on Dispatch calls its hooks. Destroy requests collect in queues until
 * RunDeferredDestroys handles them. Hooks can delete or deactivate nearly anything, so the code
 * holds Refs across them and checks state again afterwards.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimedDestroy {
    Ref<GameObject> object;
    float seconds;
    double elapsed = 0.0;  // in double, as routine waits: float sums fall short of the delay
    bool Due() const { return Time::HasElapsed(elapsed, seconds); }
};

// A component's listIndex_[l] is its position in lists[l], or -1. Removal leaves a null slot and
// sets holes; iterating counts nested walks, and slots are closed up only when it is back at zero.
struct State {
    std::vector<Component*> lists[3];
    int iterating[3] = {0, 0, 0};
    bool holes[3] = {false, false, false};
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<TimedDestroy> timed;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void Lifecycle::AddToLists(Component* c, unsigned char mask) {
    for (int l = 0; l < 3; ++l) {
        // The index check keeps a component from being listed twice.
        if (!(mask & (1u << l)) || c->listIndex_[l] >= 0) continue;
        c->listIndex_[l] = static_cast<int>(S().lists[l].size());
        S().lists[l].push_back(c);
    }
}

void Lifecycle::RemoveFromList(Component* c, int l) {
    int& index = c->listIndex_[l];
    if (index < 0) return;
    // Erasing here would shift later components under a running Dispatch and make their stored
    // indices wrong.
    S().lists[l][static_cast<size_t>(index)] = nullptr;
    S().holes[l] = true;
    index = -1;
}

// Closes the gaps in place and keeps the order: A, null, B becomes A, B, with B's index going from
// 2 to 1. Writing is safe during the loop because out never passes the slot being read.
void Lifecycle::Compact(int l) {
    auto& list = S().lists[l];
    size_t out = 0;
    for (Component* c : list) {
        if (!c) continue;
        c->listIndex_[l] = static_cast<int>(out);
        list[out++] = c;
    }
    list.resize(out);
    S().holes[l] = false;
}

void Lifecycle::CallHook(Component* c, int l) {
    switch (l) {
        case Update: c->OnUpdate(); break;
        case LateUpdate: c->OnLateUpdate(); break;
        default: c->OnPhysicsStep(); break;
    }
}

void Lifecycle::MarkDestroying(GameObject* go) {
    // The components stay reachable from each other's OnDeactivated / OnDestroyed; the object's
    // flags keep anything from being activated again.
    go->destroying_ = true;
    go->activeInHierarchy_ = false;
    for (Transform* child : go->GetTransform()->Children()) MarkDestroying(child->GetGameObject());
}

void Lifecycle::CallDestroyed(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->created_) {
            // Cleared before the call, so OnDestroyed runs once even if the hook leads back here.
            c->created_ = false;
            c->OnDestroyed();
        }
    }
    auto children = go->GetTransform()->Children();
    for (Transform* child : children) CallDestroyed(child->GetGameObject());
}

void Lifecycle::DeleteTree(GameObject* go) {
    auto children = go->GetTransform()->Children();
    for (Transform* child : children) DeleteTree(child->GetGameObject());
    // Components go in reverse order so the transform is the last to go.
    while (!go->components_.empty()) go->components_.pop_back();
    delete go;
}

// Also runs OnCreated for a disabled component; only activation depends on enabled_. The
// conditions are tested after OnCreated, which may have disabled the component, deactivated its
// object or deleted it.
void Lifecycle::Awaken(Component* c) {
    Ref<Component> alive(c);
    if (!c->created_) {
        c->created_ = true;
        c->OnCreated();
        if (!alive) return;
    }
    if (c->enabled_ && !c->activated_ && !c->destroying_ && c->owner_->ActiveInHierarchy()) Activate(c);
}

void Lifecycle::Activate(Component* c) {
    if (c->activated_) return;
    c->activated_ = true;
    AddToLists(c, c->hookMask_);
    // Queued on each activation until started, so duplicates can occur: after on, off, on there
    // are two entries; the first starts the component and the second is skipped.
    if (!c->started_) S().pendingStart.emplace_back(c);
    c->OnActivated();
}

void Lifecycle::Deactivate(Component* c) {
    if (!c->activated_) return;
    c->activated_ = false;
    // Leaving the lists and stopping routines come before the hook, so OnDeactivated sees a
    // component that is already fully inactive.
    for (int l = 0; l < 3; ++l) RemoveFromList(c, l);
    Routines::StopAllOwnedBy(c);
    c->OnDeactivated();
}

// Parents come before children. Any hook may delete or deactivate the object, so both are checked
// at every step, and children are held by Ref because a sibling's hooks may delete them.
void Lifecycle::OnHierarchyActivated(GameObject* go) {
    Ref<GameObject> alive(go);
    for (size_t i = 0; i < go->components_.size() && alive && go->ActiveInHierarchy(); ++i) {
        Awaken(go->components_[i].get());
    }
    if (!alive || !go->ActiveInHierarchy()) return;
    std::vector<Ref<GameObject>> children;
    for (Transform* t : go->GetTransform()->Children()) children.emplace_back(t->GetGameObject());
    for (auto& child : children) {
        if (child && child->ActiveInHierarchy() && !child->destroying_) OnHierarchyActivated(child.Get());
    }
}

void Lifecycle::OnHierarchyDeactivated(GameObject* go) {
    Ref<GameObject> alive(go);
    for (size_t i = 0; i < go->components_.size() && alive; ++i) Deactivate(go->components_[i].get());
    if (!alive) return;
    std::vector<Ref<GameObject>> children;
    for (Transform* t : go->GetTransform()->Children()) children.emplace_back(t->GetGameObject());
    for (auto& child : children) {
        if (child) OnHierarchyDeactivated(child.Get());
    }
}

void Lifecycle::RunPendingStarts() {
    // Components activated by a start hook start in the same pass (bounded, in case of a cycle).
    for (int pass = 0; pass < 16 && !S().pendingStart.empty(); ++pass) {
        // Moved out so that OnStarted can queue more components without disturbing this loop. What
        // remains after 16 passes stays queued for the next call.
        auto pending = std::move(S().pendingStart);
        S().pendingStart.clear();
        for (auto& ref : pending) {
            Component* c = ref.Get();
            // An entry for an inactive component can be dropped, because Activate queues it again.
            if (!c || c->started_ || !c->activated_) continue;
            c->started_ = true;
            c->OnStarted();
        }
    }
}

void Lifecycle::Dispatch(List list) {
    auto& v = S().lists[list];
    ++S().iterating[list];
    const size_t n = v.size();  // components added during the walk wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        // Skips emptied slots and components activated but not yet started.
        if (!c || !c->started_) continue;
        CallHook(c, list);
        // The hook may have destroyed its component: the slot is cleared before deletion.
        if (v[i] == c && !(c->hookMask_ & (1u << list))) RemoveFromList(c, list);
    }
    // Only the outermost walk compacts, since an inner one would move slots under the outer.
    if (--S().iterating[list] == 0 && S().holes[list]) Compact(list);
}

// With a delay, destroyRequested_ stays false until the time is up and TickTimedDestroys calls
// back with zero.
void Lifecycle::QueueDestroy(GameObject* go, float seconds) {
    if (seconds > 0.f) {
        S().timed.push_back({Ref<GameObject>(go), seconds});
        return;
    }
    go->destroyRequested_ = true;
    S().destroyQueue.emplace_back(go);
}

void Lifecycle::QueueDestroy(Component* c) { S().componentDestroyQueue.emplace_back(c); }

void Lifecycle::TickTimedDestroys(float scaledDelta) {
    auto& timed = S().timed;
    for (auto& t : timed) {
        t.elapsed += scaledDelta;
        if (t.Due() && t.object) QueueDestroy(t.object.Get(), 0.f);
    }
    // Drops due entries and those whose object was deleted earlier. With a 0.5 s delay and 0.2 s
    // ticks, elapsed reads 0.2, 0.4, 0.6, so the third tick queues the object and removes the
    // entry.
    std::erase_if(timed, [](const TimedDestroy& t) { return t.Due() || !t.object; });
}

// Destroy hooks may queue more work, hence the repeated passes; anything left after 16 waits for
// the next call. An object queued twice is harmless, as its second Ref is empty by then.
void Lifecycle::RunDeferredDestroys() {
    for (int pass = 0; pass < 16; ++pass) {
        if (S().destroyQueue.empty() && S().componentDestroyQueue.empty()) return;
        auto components = std::move(S().componentDestroyQueue);
        S().componentDestroyQueue.clear();
        for (auto& c : components) {
            if (c) DestroyNow(c.Get());
        }
        auto objects = std::move(S().destroyQueue);
        S().destroyQueue.clear();
        for (auto& go : objects) {
            if (go) DestroyNow(go.Get());
        }
    }
}

void Lifecycle::DestroyNow(GameObject* go) {
    if (go->destroying_) return;
    // Read before MarkDestroying, which clears the flag. The whole subtree is then deactivated
    // before any OnDestroyed runs, and the object is unlinked from its parent or scene before its
    // memory goes.
    const bool wasActive = go->activeInHierarchy_;
    MarkDestroying(go);
    if (wasActive) OnHierarchyDeactivated(go);
    CallDestroyed(go);
    if (Transform* parent = go->GetTransform()->Parent()) {
        std::erase(parent->children_, go->GetTransform());
    } else if (go->scene_) {
        go->scene_->RemoveRoot(go);
    }
    DeleteTree(go);
}

void Lifecycle::DestroyNow(Component* c) {
    if (c->destroying_) return;
    GameObject* go = c->owner_;
    // Every object relies on its transform for hierarchy links, so it goes only with the object.
    if (c == go->GetTransform()) {
        Log::Error("Destroy: a Transform cannot be removed from '{}'; destroy the object instead", go->Name());
        return;
    }
    c->destroying_ = true;
    // Raised here and again after removal, so a cache rebuilt by one of the hooks in between is
    // outdated too.
    ++go->componentsVersion_;
    Deactivate(c);
    if (c->created_) {
        c->created_ = false;
        c->OnDestroyed();
    }
    auto& list = go->components_;
    // Searched for only now, because the hooks may have changed the list. Erasing the entry
    // deletes c.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    ++go->componentsVersion_;
    go->GetTransform()->ObjectChanged();
}

size_t Lifecycle::ListSize(List list) {
    size_t n = 0;
    for (Component* c : S().lists[list]) n += c ? 1 : 0;
    return n;
}

void Lifecycle::Reset() { S() = State{}; }

}  // namespace engine
