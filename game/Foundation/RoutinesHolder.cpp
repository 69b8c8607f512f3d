/*
 * Pairs each public operation with a coroutine that waits and then calls back; the public half
 * only starts it on this component and returns the handle. Coroutine parameters are taken by
 * value, so the callback lives in the routine's own frame until it finishes. An empty callback is
 * tolerated: the delays still run and then do nothing.
 */
#include "Foundation/RoutinesHolder.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Corvane {

engine::RoutineHandle RoutinesHolder::InvokeAfterDelay(float delay, Callback callback) {
    return StartRoutine(InvokeAfterDelayRoutine(delay, std::move(callback)));
}

engine::RoutineHandle RoutinesHolder::InvokeAfterRealDelay(float delay, Callback callback) {
    return StartRoutine(InvokeAfterRealDelayRoutine(delay, std::move(callback)));
}

engine::RoutineHandle RoutinesHolder::InvokeOnNextFrame(Callback callback) {
    return StartRoutine(InvokeOnNextFrameRoutine(std::move(callback)));
}

engine::RoutineHandle RoutinesHolder::InvokeAfterEndOfFrame(Callback callback) {
    return StartRoutine(InvokeAfterEndOfFrameRoutine(std::move(callback)));
}

engine::RoutineHandle RoutinesHolder::AnimateValue(float from, float to, float duration, ValueCallback callback) {
    // Rejected here so that the caller gets a warning and an empty handle; the routine's own check
    // covers those who start it directly.
    if (!callback) {
        engine::Log::Warning("RoutinesHolder.AnimateValue: no callback, nothing to animate");
        return {};
    }
    return StartRoutine(AnimateValueRoutine(from, to, duration, std::move(callback)));
}

engine::Routine RoutinesHolder::InvokeAfterDelayRoutine(float delay, Callback callback) {
    co_await engine::WaitSeconds(delay);
    if (callback) callback();
}

engine::Routine RoutinesHolder::InvokeAfterRealDelayRoutine(float delay, Callback callback) {
    co_await engine::WaitRealSeconds(delay);
    if (callback) callback();
}

engine::Routine RoutinesHolder::InvokeOnNextFrameRoutine(Callback callback) {
    co_await engine::NextFrame();
    if (callback) callback();
}

engine::Routine RoutinesHolder::InvokeAfterEndOfFrameRoutine(Callback callback) {
    co_await engine::EndOfFrame();
    if (callback) callback();
}

engine::Routine RoutinesHolder::AnimateValueRoutine(float from, float to, float duration, ValueCallback callback) {
    if (!callback) co_return;
    float elapsed = 0.f;
    // A non-positive duration has no in-between values: only the end value.
    while (duration > 0.f && elapsed <= duration) {
        float t = std::clamp(elapsed / duration, 0.f, 1.f);
        callback(from + t * (to - from));
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
    // Frame times seldom add up to the duration exactly, so the end value is delivered separately.
    callback(to);
}

engine::RoutineHandle RoutinesHolder::WaitForTween(engine::TweenHandle tween, Callback callback) {
    return StartRoutine(WaitForTweenRoutine(tween, std::move(callback)));
}

engine::Routine RoutinesHolder::WaitForTweenRoutine(engine::TweenHandle tween, Callback callback) {
    // The flag is shared because the tween's completion callback may outlive this routine: if the
    // routine is dropped early, the write still lands in live memory. Starting it from
    // IsComplete() skips the wait for a tween that has already finished.
    auto finished = std::make_shared<bool>(tween.IsComplete());
    if (!*finished) {
        tween.OnComplete([finished] { *finished = true; });
        auto done = engine::WaitUntil([finished] { return *finished; });  // named: see engine/routines/Routine.h
        co_await done;
    }
    if (callback) callback();
}

}  // namespace Corvane
