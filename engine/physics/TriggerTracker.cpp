/*
 * Turns overlaps into enter and exit calls by comparing those found now with the pairs kept from
 * the previous update. Update stores the new pairs, then sends the exits and after them the
 * enters; Forget ends pairs in between, when a collider leaves the world. Handlers run game code
 * that can change colliders and pairs, so announcements work from copies and look things up again
 * before use.
 */
#include "engine/physics/TriggerTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/OverlapCollector.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

bool Involves(const Ref<Collider>& ref, const Collider* c) { return ref.Id() == c->Id(); }

}  // namespace

bool TriggerTracker::Same(const Pair& a, const Pair& b) {
    return a.trigger.Id() == b.trigger.Id() && a.other.Id() == b.other.Id();
}

void TriggerTracker::Update(btCollisionWorld& world, const std::vector<Collider*>& colliders) {
    std::vector<Pair> now;
    for (Collider* trigger : colliders) {
        if (!trigger->IsTrigger()) continue;
        // The non-trigger colliders that really overlap this trigger, not just its bounds.
        OverlapCollector contacts(trigger->object_.get(), [](const Collider* c) { return c && c->InWorld() && !c->IsTrigger(); });
        world.contactTest(trigger->object_.get(), contacts);
        for (Collider* other : contacts.found) now.push_back({trigger, other, false});
    }
    std::vector<Pair> exits;
    for (const Pair& old : pairs_) {
        auto it = std::find_if(now.begin(), now.end(), [&](const Pair& p) { return Same(p, old); });
        if (it == now.end()) {
            // A pair whose enter was never sent ends silently, so handlers get no exit without an
            // enter.
            if (old.announced) exits.push_back(old);
        } else {
            // Without this carry-over a lasting overlap would be entered anew at each update.
            it->announced = old.announced;
        }
    }
    // Stored before any handler runs, so a Forget called from a handler works on the current
    // pairs.
    pairs_ = std::move(now);
    // Handlers may disable or destroy colliders as they run: Forget then drops pairs, and each
    // announcement checks again that its pair is still current.
    for (const Pair& pair : exits) Announce(pair, false);
    std::vector<Pair> enters;
    for (const Pair& p : pairs_) {
        if (!p.announced) enters.push_back(p);
    }
    for (const Pair& pair : enters) {
        // Searched anew for each enter, because a handler may have led Forget to erase pairs and
        // shift the rest.
        auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return Same(p, pair); });
        if (it == pairs_.end() || it->announced) continue;
        // Set before the call: if the handler disables one of the two colliders, Forget sees an
        // announced pair and can send its exit.
        it->announced = true;
        Announce(pair, true);
    }
}

void TriggerTracker::Forget(const Collider* collider, bool notify) {
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        const bool involved = Involves(p.trigger, collider) || Involves(p.other, collider);
        if (involved && p.announced) ended.push_back(p);
        return involved;
    });
    if (!notify) return;
    for (const Pair& pair : ended) Announce(pair, false);
}

void TriggerTracker::Announce(const Pair& pair, bool enter) {
    Collider* trigger = pair.trigger.Get();
    Collider* other = pair.other.Get();
    if (!trigger || !other) return;
    Notify(trigger->GetGameObject(), pair.other, enter);
    if (Collider* stillThere = pair.other.Get()) Notify(stillThere->GetGameObject(), pair.trigger, enter);
}

void TriggerTracker::Notify(GameObject* object, const Ref<Collider>& argument, bool enter) {
    if (!object) return;
    // Collected first, as a handler may add or remove components of the object being walked.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->Components()) {
        if (dynamic_cast<TriggerHandler*>(c.get())) handlers.emplace_back(c.get());
    }
    for (const auto& ref : handlers) {
        Component* c = ref.Get();
        Collider* arg = argument.Get();
        // Checked before each call, since the previous handler may have destroyed or disabled this
        // one, or destroyed the argument.
        if (!c || !arg || !c->IsActiveAndEnabled() || !c->GetGameObject()->ActiveInHierarchy()) continue;
        auto* handler = dynamic_cast<TriggerHandler*>(c);
        if (enter) handler->OnTriggerEnter(*arg); else handler->OnTriggerExit(*arg);
    }
}

}  // namespace engine
