#pragma once
// TweenPool (internal to engine/tween): the storage and the stepping of every tween and sequence.
// Slots live in a deque so a callback that starts tweens never moves the slot being stepped; a
// killed slot is only recycled after the update pass, oldest first, so stale handles stay stale.
// Top-level tweens step in creation order; tweens placed in a sequence are driven by it.
#include "engine/core/Object.h"
#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenHandle.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

struct SequenceItem {
    float start = 0.f;
    TweenHandle child;                // none for a callback
    std::function<void()> callback;   // runs when the sequence passes `start` going forward
};

struct TweenSlot {
    TweenHandle self;
    uint32_t generation = 0;
    bool alive = false;
    bool completed = false;
    bool started = false;
    bool playing = true;
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;
    bool hasTarget = false;
    bool isSequence = false;
    Ref<Object> target;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int lastLoop = 0;
    float delay = 0.f;
    float duration = 0.f;
    float elapsed = 0.f;
    uint32_t parent = 0;  // id of the sequence that drives it, 0 for top level
    std::unique_ptr<TweenAction> action;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    // Sequences only.
    std::vector<SequenceItem> items;
    float lastStart = 0.f;
    float seqPrev = -1.f;
};

class TweenPool {
public:
    static TweenPool& Get();

    TweenHandle Create(std::unique_ptr<TweenAction> action, float duration, Object* target);
    TweenHandle CreateSequence(Object* target);
    TweenSlot* Find(TweenHandle h);

    void Update(float scaledDelta, float unscaledDelta);
    void Complete(TweenSlot& s);
    void Kill(TweenSlot& s);
    void Restart(TweenSlot& s, bool play);
    int KillAll(Object* target, bool complete);
    void Clear();
    size_t ActiveCount() const;

    // Sequence building.
    void AddToSequence(TweenSlot& seq, float start, TweenHandle child);
    static float TotalTime(const TweenSlot& s);  // delay + every loop; one loop for endless ones

private:
    TweenHandle Allocate();
    void Step(TweenSlot& s, float delta);
    void Goto(TweenSlot& s, float time);
    void Finish(TweenSlot& s);
    void ApplyProgress(TweenSlot& s, float t);
    void DriveChildren(TweenSlot& s, float local);
    void RewindChildren(TweenSlot& s);
    void CrossLoops(TweenSlot& s, int toLoop);
    void Compact();
    bool Matches(const TweenSlot& s, const Object* target) const;

    struct OrderEntry {
        uint32_t index;
        uint32_t generation;
    };
    std::deque<TweenSlot> slots_;
    std::vector<OrderEntry> order_;
    std::deque<uint32_t> free_;
    uint32_t nextGeneration_ = 0;
    int updating_ = 0;
    bool dirty_ = false;
};

}  // namespace engine::detail
