/*
 * Keeps started coroutines in one list and resumes each when its wait is over. Start runs a
 * routine up to its first wait; from then on RunFrame asks Ready about it, while end-of-frame
 * waits are left to RunEndOfFrame. Stopping marks an entry as cancelled, and Cleanup destroys the
 * frame once no walk is in progress and the routine is not itself executing.
 */
#include "engine/routines/Routines.h"

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Entry {
    uint64_t id = 0;
    Routine::Handle handle;
    Ref<Component> owner;
    // Tells an owner that has gone from no owner at all: the Ref is empty in both cases, this
    // pointer only in the second.
    const Component* ownerPtr = nullptr;
    bool cancelled = false;
    bool running = false;
    bool done = false;
};

struct State {
    // Held by pointer because a resumed routine can start others, and the vector may then move its
    // storage while an Entry* is in use.
    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t nextId = 1;
    int iterating = 0;
};

State& S() {
    static State s;
    return s;
}

Entry* FindEntry(uint64_t id) {
    for (auto& e : S().entries) {
        if (e->id == id) return e.get();
    }
    return nullptr;
}

void Resume(Entry* e) {
    // Keeps Cleanup from destroying a frame that is still executing, as when a routine stops
    // itself.
    e->running = true;
    e->handle.resume();
    e->running = false;
    if (e->handle.done()) e->done = true;
}

void Cleanup() {
    if (S().iterating > 0) return;
    auto& entries = S().entries;
    // Destroying a frame can stop other routines (its locals' destructors), so collect first.
    std::vector<Routine::Handle> dead;
    std::erase_if(entries, [&dead](const std::unique_ptr<Entry>& e) {
        if ((e->done || e->cancelled) && !e->running) {
            dead.push_back(e->handle);
            return true;
        }
        return false;
    });
    for (auto h : dead) h.destroy();
}

bool OwnerGone(const Entry& e) { return e.ownerPtr && !e.owner; }

// Adds to the elapsed time, so call it at most once per entry and frame. The frame a wait began in
// does not count: a 0.05 s wait set in frame 10 with 0.02 s steps reads 0.02, 0.04 and 0.06 in
// frames 11 to 13 and ends in 13.
bool Ready(Entry& e) {
    RoutineWait& w = e.handle.promise().wait;
    const bool later = Time::FrameCount() > w.frame;
    switch (w.kind) {
        case RoutineWait::None: return true;
        case RoutineWait::Seconds:
            if (later) w.elapsed += Time::DeltaTime();
            return later && Time::HasElapsed(w.elapsed, w.seconds);
        case RoutineWait::RealSeconds:
            if (later) w.elapsed += Time::UnscaledDeltaTime();
            return later && Time::HasElapsed(w.elapsed, w.seconds);
        case RoutineWait::NextFrame: return later;
        case RoutineWait::EndOfFrame: return false;
        case RoutineWait::Until: return later && (!w.until || w.until());
        // A stopped child releases its parent too, since IsRunning is false for cancelled entries.
        case RoutineWait::Child: return !Routines::IsRunning(RoutineHandle{w.child});
    }
    return false;
}

}  // namespace

RoutineHandle Routines::Start(Routine routine, Component* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>();
    Entry* e = entry.get();
    e->id = S().nextId++;
    e->handle = h;
    e->owner = owner;
    e->ownerPtr = owner;
    // Must be set before the first resume: await_suspend finds the parent's entry by this id.
    h.promise().id = e->id;
    S().entries.push_back(std::move(entry));
    Resume(e);
    // Read before Cleanup, which may free the entry.
    const RoutineHandle handle{(e->done || e->cancelled) ? 0 : e->id};
    Cleanup();
    return handle;
}

void Routines::Stop(RoutineHandle handle) {
    if (Entry* e = FindEntry(handle.id)) e->cancelled = true;
    Cleanup();
}

void Routines::StopAllOwnedBy(const Component* owner) {
    // Null would otherwise match the routines that have no owner.
    if (!owner) return;
    bool any = false;
    for (auto& e : S().entries) {
        if (e->ownerPtr == owner && !e->cancelled) {
            e->cancelled = true;
            any = true;
        }
    }
    if (any) Cleanup();
}

bool Routines::IsRunning(RoutineHandle handle) {
    const Entry* e = FindEntry(handle.id);
    return e && !e->done && !e->cancelled;
}

size_t Routines::Count() {
    size_t n = 0;
    for (auto& e : S().entries) n += (!e->done && !e->cancelled) ? 1 : 0;
    return n;
}

void Routines::RunFrame() {
    ++S().iterating;
    // Routines started during the walk have already run to their first wait, so they are left for
    // the next frame.
    const size_t n = S().entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = S().entries[i].get();
        if (e->done || e->cancelled) continue;
        if (OwnerGone(*e)) {
            e->cancelled = true;
            continue;
        }
        if (Ready(*e)) Resume(e);
    }
    --S().iterating;
    Cleanup();
}

void Routines::RunEndOfFrame() {
    const int frame = Time::FrameCount();
    std::vector<uint64_t> waiting;
    for (auto& e : S().entries) {
        const RoutineWait& w = e->handle.promise().wait;
        if (!e->done && !e->cancelled && w.kind == RoutineWait::EndOfFrame && w.frame <= frame) waiting.push_back(e->id);
    }
    ++S().iterating;
    for (uint64_t id : waiting) {
        Entry* e = FindEntry(id);
        if (!e || e->done || e->cancelled) continue;
        if (OwnerGone(*e)) {
            e->cancelled = true;
            continue;
        }
        // A routine that waits for the end of frame again from here waits for the next frame's end.
        e->handle.promise().wait.kind = RoutineWait::None;
        Resume(e);
        // Resumed in frame 7, the routine gets frame 8 here, so another call within frame 7 passes
        // it over.
        if (!e->done && e->handle.promise().wait.kind == RoutineWait::EndOfFrame) e->handle.promise().wait.frame = frame + 1;
    }
    --S().iterating;
    Cleanup();
}

// Leaves nextId alone, so a handle from before the reset cannot match a later routine.
void Routines::Reset() {
    for (auto& e : S().entries) e->cancelled = true;
    S().iterating = 0;
    for (auto& e : S().entries) e->running = false;
    Cleanup();
    S().entries.clear();
}

// Returning true suspends the parent. The child gets the parent's owner, so both are stopped when
// that owner is deactivated.
bool Routine::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
    Entry* p = FindEntry(parent.promise().id);
    Component* owner = p ? p->owner.Get() : nullptr;
    const RoutineHandle child = Routines::Start(std::move(*this), owner);
    if (!child) return false;  // finished at once: the parent goes on without waiting
    RoutineWait w;
    w.kind = RoutineWait::Child;
    w.child = child.id;
    w.frame = Time::FrameCount();
    parent.promise().wait = std::move(w);
    return true;
}

}  // namespace engine
