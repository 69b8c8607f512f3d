#pragma once
// RoutinesHolder: the base-scene component that runs delayed and per-frame callbacks for code that
// is not itself a component (managers, closures, tutorial steps). Every routine runs on the holder,
// so it outlives changes of the content scene; each operation starts its routine at once and
// returns its handle. Callbacks that may outlive their object should capture a Ref.
#include "Foundation/StaticSceneComponent.h"

#include "engine/assets/Asset.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace Corvane {

class RoutinesHolder : public StaticSceneComponent<RoutinesHolder> {
    ENGINE_TYPE_NAME(RoutinesHolder)
public:
    using Callback = std::function<void()>;
    using ValueCallback = std::function<void(float)>;

    // After `delay` seconds of scaled game time (none pass at time scale 0); 0 or less: next frame.
    engine::RoutineHandle InvokeAfterDelay(float delay, Callback callback);
    // After `delay` seconds of real time, so it runs out during a pause.
    engine::RoutineHandle InvokeAfterRealDelay(float delay, Callback callback);
    engine::RoutineHandle InvokeOnNextFrame(Callback callback);
    // At the end of the current frame, after it has been drawn.
    engine::RoutineHandle InvokeAfterEndOfFrame(Callback callback);
    // Calls `callback` with from..to over `duration` seconds of scaled time, the first call at once
    // with `from` and the last with `to`. A duration of 0 or less calls it once with `to`.
    engine::RoutineHandle AnimateValue(float from, float to, float duration, ValueCallback callback);
    // Calls `callback` once the tween has completed (at once if it already has). It takes over the
    // tween's completion callback; a tween killed before it completes keeps this waiting.
    engine::RoutineHandle WaitForTween(engine::TweenHandle tween, Callback callback);

    engine::Routine InvokeAfterDelayRoutine(float delay, Callback callback);
    engine::Routine InvokeAfterRealDelayRoutine(float delay, Callback callback);
    engine::Routine InvokeOnNextFrameRoutine(Callback callback);
    engine::Routine InvokeAfterEndOfFrameRoutine(Callback callback);
    engine::Routine AnimateValueRoutine(float from, float to, float duration, ValueCallback callback);
    engine::Routine WaitForTweenRoutine(engine::TweenHandle tween, Callback callback);
};

}  // namespace Corvane
