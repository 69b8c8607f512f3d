/*
 * Builds a sequence's timeline by adding items to its pool slot, where duration marks the end so
 * far and lastStart the start of the tween placed last. Building calls must come before the
 * inherited setters in a chain, as those return a plain TweenHandle.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenPool.h"

#include <algorithm>

namespace engine {
namespace {

detail::TweenSlot* LiveSequence(TweenHandle h) {
    detail::TweenSlot* s = detail::TweenPool::Get().Find(h);
    if (!s || !s->alive || !s->isSequence) return nullptr;
    if (s->started) {
        Log::Warning("TweenSequence: a sequence is built before it starts");
        return nullptr;
    }
    return s;
}

void Place(detail::TweenSlot& seq, float at, TweenHandle tween) {
    const size_t before = seq.items.size();
    detail::TweenPool::Get().AddToSequence(seq, at, tween);
    // A rejected tween adds no item, so a later Join() still lines up with the last one accepted.
    if (seq.items.size() != before) seq.lastStart = at;
}

}  // namespace

TweenSequence& TweenSequence::Append(TweenHandle tween) {
    if (auto* s = LiveSequence(*this)) Place(*s, s->duration, tween);
    return *this;
}

TweenSequence& TweenSequence::Join(TweenHandle tween) {
    if (auto* s = LiveSequence(*this)) Place(*s, s->lastStart, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, TweenHandle tween) {
    if (auto* s = LiveSequence(*this)) Place(*s, std::max(atSeconds, 0.f), tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // lastStart stays put: after a 2 second tween at 0 and an interval of 1, Append() starts at 3
    // but Join() at 0.
    if (auto* s = LiveSequence(*this)) s->duration += std::max(seconds, 0.f);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = LiveSequence(*this)) s->items.push_back({s->duration, {}, std::move(callback)});
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* s = LiveSequence(*this)) {
        const float at = std::max(atSeconds, 0.f);
        s->items.push_back({at, {}, std::move(callback)});
        // A callback at 3 on a 2 second timeline extends it to 3, so the timeline reaches it.
        s->duration = std::max(s->duration, at);
    }
    return *this;
}

}  // namespace engine
