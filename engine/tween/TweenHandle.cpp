/*
 * Turns each call on a handle into a lookup in the shared TweenPool, followed by a direct write to
 * the slot or a call to the pool. The handle holds just an id and a generation, so it has to find
 * its slot anew each time, in most calls through Live(). Plain settings are stored for the pool to
 * read when it steps the tween, while completing, killing and restarting go through the pool
 * because they also involve callbacks and the children of a sequence.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

detail::TweenSlot* Live(TweenHandle h) {
    detail::TweenSlot* s = detail::TweenPool::Get().Find(h);
    if (!s || !s->alive) return nullptr;
    // hasTarget tells a destroyed target from none at all; testing target alone would make
    // ownerless tweens look dead.
    return s->hasTarget && !s->target ? nullptr : s;  // its target is gone: dead from now on
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* s = Live(*this)) s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* s = Live(*this)) s->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* s = Live(*this)) {
        s->loops = loops < 0 ? -1 : loops;
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    if (auto* s = Live(*this)) s->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto* s = Live(*this)) s->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (auto* s = Live(*this)) s->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* s = Live(*this)) s->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto* s = Live(*this)) s->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (auto* s = Live(*this)) s->onStepComplete = std::move(callback);
    return *this;
}

void TweenHandle::Complete() {
    if (auto* s = Live(*this)) detail::TweenPool::Get().Complete(*s);
}

void TweenHandle::Kill(bool complete) {
    auto* s = Live(*this);
    if (!s) return;
    if (complete) detail::TweenPool::Get().Complete(*s);
    // Looked up again because completing runs callbacks and auto-kill, after which the tween may
    // already be dead.
    if ((s = Live(*this))) detail::TweenPool::Get().Kill(*s);
}

void TweenHandle::Pause() {
    if (auto* s = Live(*this)) s->playing = false;
}

void TweenHandle::Play() {
    // A completed tween stays at its end; Restart() clears the flag and lets it play again.
    if (auto* s = Live(*this); s && !s->completed) s->playing = true;
}

void TweenHandle::Restart() {
    if (auto* s = Live(*this)) detail::TweenPool::Get().Restart(*s, true);
}

void TweenHandle::Rewind() {
    if (auto* s = Live(*this)) detail::TweenPool::Get().Restart(*s, false);
}

bool TweenHandle::IsActive() const { return Live(*this) != nullptr; }

bool TweenHandle::IsComplete() const {
    // Find() instead of Live(): an auto-killed tween is no longer alive, but its slot still keeps
    // the completed flag.
    const auto* s = detail::TweenPool::Get().Find(*this);
    return s && s->completed;
}

bool TweenHandle::IsPlaying() const {
    const auto* s = Live(*this);
    return s && s->playing && !s->completed;
}

float TweenHandle::Duration() const {
    const auto* s = Live(*this);
    return s ? s->duration : 0.f;
}

float TweenHandle::Elapsed() const {
    const auto* s = Live(*this);
    return s ? s->elapsed : 0.f;
}

}  // namespace engine
