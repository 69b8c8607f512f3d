/*
 * Moves tweens along their timelines and turns time into values for their actions. Update() passes
 * each playing top-level tween through Step() to Goto(), which works out the loop and the progress
 * within it, or hands over to Finish() at the end. A sequence takes the same path, but its
 * progress goes to DriveChildren(), which calls Goto() on the children. Callbacks may kill or
 * restart the tween being stepped, so alive and generation are checked again after them. Kill()
 * only marks a slot; Compact() later releases it and Allocate() reuses it.
 */
#include "engine/tween/TweenPool.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Slots wait this many frees before reuse, so a stale handle is not mistaken for a new tween.
constexpr size_t kReuseAfter = 32;
// An update never crosses more loop ends than this (a tiny loop and a huge step).
constexpr int kMaxLoopsPerStep = 10000;

// An endless tween counts the loops begun so far: lastLoop 3 gives 4. Loops 0 and 1 both give 1.
int LoopCount(const TweenSlot& s) { return s.loops < 0 ? std::max(s.lastLoop + 1, 1) : std::max(s.loops, 1); }

// Loops are numbered from 0, so with Yoyo loops 1, 3 and so on run backward.
bool Backward(const TweenSlot& s, int loop) { return s.loopType == LoopType::Yoyo && (loop % 2) == 1; }

// Calls a callback held by the slot on a copy, so the callback may replace or clear it.
void Call(const std::function<void()>& f) {
    if (f) {
        auto copy = f;
        copy();
    }
}

}  // namespace

TweenPool& TweenPool::Get() {
    static TweenPool pool;
    return pool;
}

TweenHandle TweenPool::Allocate() {
    if (updating_ == 0 && dirty_) Compact();
    uint32_t index;
    // With up to 32 free slots the deque grows instead; from 33 on, the slot freed longest ago is
    // taken.
    if (free_.size() > kReuseAfter) {
        index = free_.front();
        free_.pop_front();
        slots_[index] = TweenSlot{};
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    TweenSlot& s = slots_[index];
    s.generation = ++nextGeneration_;
    s.alive = true;
    s.self = TweenHandle(index + 1, s.generation);
    order_.push_back({index, s.generation});
    return s.self;
}

TweenHandle TweenPool::Create(std::unique_ptr<TweenAction> action, float duration, Object* target) {
    TweenHandle h = Allocate();
    TweenSlot& s = *Find(h);
    s.action = std::move(action);
    s.duration = std::max(duration, 0.f);
    s.hasTarget = target != nullptr;
    s.target = target;
    return h;
}

TweenHandle TweenPool::CreateSequence(Object* target) {
    TweenHandle h = Create(nullptr, 0.f, target);
    TweenSlot& s = *Find(h);
    s.isSequence = true;
    return h;
}

TweenSlot* TweenPool::Find(TweenHandle h) {
    if (h.Id() == 0 || h.Id() > slots_.size()) return nullptr;
    TweenSlot& s = slots_[h.Id() - 1];
    return s.generation == h.Generation() ? &s : nullptr;
}

float TweenPool::TotalTime(const TweenSlot& s) {
    const int loops = s.loops < 0 ? 1 : std::max(s.loops, 1);
    return s.delay + s.duration * static_cast<float>(loops);
}

void TweenPool::Update(float scaledDelta, float unscaledDelta) {
    ++updating_;
    const size_t n = order_.size();  // tweens started during this pass begin next frame
    for (size_t i = 0; i < n; ++i) {
        // Copied, because a callback that starts a tween can grow order_ and move its entries.
        const OrderEntry e = order_[i];
        TweenSlot& s = slots_[e.index];
        // Children are skipped since their sequence moves them; stepping them here too would
        // advance them twice.
        if (s.generation != e.generation || !s.alive || s.parent != 0 || !s.playing) continue;
        if (s.hasTarget && !s.target) {
            Kill(s);
            continue;
        }
        Step(s, s.unscaled ? unscaledDelta : scaledDelta);
    }
    --updating_;
    if (updating_ == 0 && dirty_) Compact();
}

void TweenPool::Step(TweenSlot& s, float delta) {
    // A zero step still reaches Goto() for a tween that has not started, so one without a delay
    // takes its start value even at time scale 0.
    if (delta <= 0.f && s.started) return;
    s.elapsed += std::max(delta, 0.f);
    Goto(s, s.elapsed);
}

void TweenPool::Goto(TweenSlot& s, float time) {
    if (time < s.delay) return;
    if (!s.started) {
        // Stays set through a restart, so later runs begin from the value captured the first time.
        s.started = true;
        if (s.action) s.action->Capture(s.relative);
    }
    const float p = time - s.delay;
    const bool endless = s.loops < 0;
    const float cycle = s.duration;
    // A zero duration finishes at once, which also keeps the divisions by cycle below valid.
    if (cycle <= 0.f || (!endless && p >= cycle * static_cast<float>(LoopCount(s)))) {
        Finish(s);
        return;
    }
    int loop = static_cast<int>(std::floor(p / cycle));
    if (!endless) loop = std::min(loop, LoopCount(s) - 1);
    const uint32_t gen = s.generation;
    if (loop > s.lastLoop) {
        CrossLoops(s, loop);
        if (!s.alive || s.generation != gen || s.completed) return;
    }
    s.lastLoop = loop;
    // With delay 0.5, duration 2 and 3 loops, time 3 gives p = 2.5, loop 1 and t = 0.25; with Yoyo
    // that loop runs backward, so t becomes 0.75.
    float t = (p - static_cast<float>(loop) * cycle) / cycle;
    if (Backward(s, loop)) t = 1.f - t;
    ApplyProgress(s, t);
    if (s.alive && s.generation == gen) Call(s.onUpdate);
}

void TweenPool::CrossLoops(TweenSlot& s, int toLoop) {
    const uint32_t gen = s.generation;
    // Going from loop 0 to 25000 runs 10000 step callbacks; lastLoop then jumps to 25000 without
    // the rest.
    const int last = std::min(toLoop, s.lastLoop + kMaxLoopsPerStep);
    for (int l = s.lastLoop; l < last; ++l) {
        if (s.isSequence) {
            // Brings the children to the end of this loop first, so pieces that a long frame would
            // jump over still play and complete.
            DriveChildren(s, Backward(s, l) ? 0.f : s.duration);
            if (s.loopType == LoopType::Restart) RewindChildren(s);
        }
        // Moved on before the callback, so a Complete() called from it does not cross this loop
        // again.
        s.lastLoop = l + 1;
        if (!s.alive || s.generation != gen) return;
        Call(s.onStepComplete);
        if (!s.alive || s.generation != gen || s.completed) return;
    }
    s.lastLoop = toLoop;
}

void TweenPool::Finish(TweenSlot& s) {
    const uint32_t gen = s.generation;
    const int loops = LoopCount(s);
    if (s.lastLoop < loops - 1) {
        CrossLoops(s, loops - 1);
        if (!s.alive || s.generation != gen || s.completed) return;
    }
    // Gives an endless tween a fixed loop count, so TotalTime() below covers the loops it played.
    s.loops = s.loops < 0 ? loops : s.loops;
    // Two Yoyo loops end with a backward one, so the final progress is 0, the start value.
    ApplyProgress(s, Backward(s, loops - 1) ? 0.f : 1.f);
    if (!s.alive || s.generation != gen) return;
    // Set before the callbacks, so IsComplete() is already true inside them, and finding it
    // cleared afterwards means one of them restarted the tween.
    s.completed = true;
    s.playing = false;
    s.elapsed = TotalTime(s);
    for (const auto* cb : {&s.onUpdate, &s.onStepComplete, &s.onComplete}) {
        Call(*cb);
        if (!s.alive || s.generation != gen || !s.completed) return;  // killed or restarted by a callback
    }
    // A child stays alive past its end, because its sequence may replay it or run back into it.
    if (s.autoKill && s.parent == 0) Kill(s);
}

void TweenPool::ApplyProgress(TweenSlot& s, float t) {
    if (s.isSequence) {
        DriveChildren(s, t * s.duration);
    } else if (s.action) {
        s.action->Apply(EvaluateEase(s.ease, t));
    }
}

void TweenPool::DriveChildren(TweenSlot& s, float local) {
    const float prev = s.seqPrev;
    s.seqPrev = local;
    const uint32_t gen = s.generation;
    // Forward, pieces play in timeline order, so a later piece writes last; backward (yoyo) in
    // reverse order, so earlier pieces do.
    const bool backward = local < prev;
    const size_t n = s.items.size();
    for (size_t k = 0; k < n; ++k) {
        if (!s.alive || s.generation != gen) return;
        const size_t i = backward ? n - 1 - k : k;
        const float start = s.items[i].start;
        const TweenHandle child = s.items[i].child;
        if (child.Id() == 0) {
            // seqPrev begins at -1, so a callback placed at 0 also counts as passed on the first
            // drive.
            if (prev < start && local >= start) Call(s.items[i].callback);
            continue;
        }
        TweenSlot* c = Find(child);
        if (!c || !c->alive) continue;
        if (c->hasTarget && !c->target) {
            Kill(*c);
            continue;
        }
        // The child's own time, with its delay included: start 1, delay 0.5 and duration 2 at
        // local 3 give ct = 2, which Goto() turns into progress 0.75.
        const float ct = local - start;
        if (ct < c->delay) {
            if (backward && c->started) Restart(*c, true);  // ran back past its start
            continue;
        }
        if (c->completed) {
            if (ct >= TotalTime(*c)) continue;
            // The timeline ran back inside a finished child, so it is reopened and can complete
            // again.
            c->completed = false;
        }
        c->elapsed = ct;
        Goto(*c, ct);
    }
}

void TweenPool::RewindChildren(TweenSlot& s) {
    s.seqPrev = -1.f;
    // Last to first, so where several pieces write the same value, the earliest one writes last
    // and its start value remains.
    for (size_t i = s.items.size(); i-- > 0;) {
        TweenSlot* c = Find(s.items[i].child);
        if (!c || !c->alive) continue;
        if (c->hasTarget && !c->target) {
            Kill(*c);
            continue;
        }
        Restart(*c, true);
    }
}

// Also replays the delay, as elapsed returns to 0. A tween that has not started has no captured
// value yet, so nothing is applied for it.
void TweenPool::Restart(TweenSlot& s, bool play) {
    if (!s.alive) return;
    s.elapsed = 0.f;
    s.completed = false;
    s.lastLoop = 0;
    s.playing = play;
    if (s.isSequence) {
        RewindChildren(s);
    } else if (s.started && s.action && (!s.hasTarget || s.target)) {
        s.action->Apply(0.f);
    }
}

void TweenPool::Complete(TweenSlot& s) {
    if (!s.alive || s.completed) return;
    if (s.parent != 0) {
        Log::Warning("Tween: a tween inside a sequence completes with its sequence");
        return;
    }
    if (s.hasTarget && !s.target) {
        Kill(s);
        return;
    }
    if (s.loops < 0) s.loops = std::max(s.lastLoop + 1, 1);
    s.elapsed = TotalTime(s);
    // Goes through Goto() so that a tween completed before its first step still captures its start
    // value.
    Goto(s, s.elapsed);
}

// Runs no callbacks and releases nothing, since the call may come from a function this slot holds.
// A sequence takes its children with it.
void TweenPool::Kill(TweenSlot& s) {
    if (!s.alive) return;
    s.alive = false;
    s.playing = false;
    dirty_ = true;
    if (s.isSequence) {
        for (auto& item : s.items) {
            if (TweenSlot* c = Find(item.child)) Kill(*c);
        }
    }
}

bool TweenPool::Matches(const TweenSlot& s, const Object* target) const {
    if (!s.alive || !s.hasTarget) return false;
    const Object* t = s.target.Get();
    if (!t) return false;
    if (t == target) return true;
    const auto* c = dynamic_cast<const Component*>(t);
    return c && c->GetGameObject() == target;
}

int TweenPool::KillAll(Object* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        const OrderEntry e = order_[i];
        TweenSlot& s = slots_[e.index];
        if (s.generation != e.generation || !Matches(s, target)) continue;
        // Children are killed without completing. A tween that already died with its sequence no
        // longer matches and is not counted.
        if (complete && s.parent == 0) Complete(s);
        Kill(s);
        ++count;
    }
    return count;
}

void TweenPool::AddToSequence(TweenSlot& seq, float start, TweenHandle child) {
    TweenSlot* c = Find(child);
    if (!c || !c->alive) {
        Log::Warning("TweenSequence: the tween to add is not active");
        return;
    }
    if (c == &seq || c->parent != 0 || c->started) {
        Log::Warning("TweenSequence: a tween joins one sequence only, before it starts");
        return;
    }
    if (c->loops < 0) Log::Warning("TweenSequence: an endless tween plays one loop in a sequence");
    c->parent = seq.self.Id();
    c->elapsed = 0.f;
    seq.items.push_back({start, child, {}});
    // A tween of total time 2.5 placed at 1 stretches a shorter sequence to 3.5; a longer one
    // keeps its length.
    seq.duration = std::max(seq.duration, start + TotalTime(*c));
}

void TweenPool::Compact() {
    dirty_ = false;
    std::erase_if(order_, [this](const OrderEntry& e) {
        TweenSlot& s = slots_[e.index];
        // The slot already belongs to a later tween, so only the entry goes; freeing the index
        // here would hand out a slot in use.
        if (s.generation != e.generation) return true;
        if (s.alive) return false;
        // Release what the tween held now; the slot keeps its generation and completed flag.
        s.action.reset();
        s.onComplete = nullptr;
        s.onUpdate = nullptr;
        s.onStepComplete = nullptr;
        s.items.clear();
        s.target.Reset();
        free_.push_back(e.index);
        return true;
    });
}

// Drops everything without callbacks. nextGeneration_ keeps counting, so old handles do not match
// new tweens in the same slots.
void TweenPool::Clear() {
    slots_.clear();
    order_.clear();
    free_.clear();
    dirty_ = false;
}

// Includes paused tweens and the children of sequences.
size_t TweenPool::ActiveCount() const {
    size_t n = 0;
    for (const OrderEntry& e : order_) {
        const TweenSlot& s = slots_[e.index];
        if (s.generation == e.generation && s.alive) ++n;
    }
    return n;
}

}  // namespace engine::detail
