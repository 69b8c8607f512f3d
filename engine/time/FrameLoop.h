#pragma once
// FrameLoop: one frame of the game, in a fixed order of phases:
//   1 PlatformEvents (window, pointer input routed to the UI), then pending scene loads
//   2 OnStarted of components activated since the last frame
//   3 Physics, while the scaled accumulator holds a 0.02 s step (at most kMaxPhysicsSteps):
//     every OnPhysicsStep, then the Physics hooks (kinematic bodies, collision world sync)
//   4 OnUpdate
//   5 routines whose wait has ended, in start order
//   6 Animation hooks (navigation agents, tweens, animators and their clip events)
//   7 OnLateUpdate
//   8 Render hooks
//   9 end-of-frame routines, then EndOfFrame hooks
//  10 timed and deferred destruction
// Engine modules add hooks to their phase; the game only writes components.
#include <functional>

namespace engine {

enum class FramePhase { PlatformEvents, Physics, Animation, Render, EndOfFrame };

class FrameLoop {
public:
    static constexpr int kMaxPhysicsSteps = 5;
    using Hook = std::function<void()>;

    // Hooks of one phase run by ascending order, then in the order they were added.
    static int AddHook(FramePhase phase, Hook hook, int order = 0);
    static void RemoveHook(int id);

    // Runs one frame that advanced `unscaledDelta` seconds of real time.
    static void RunFrame(float unscaledDelta);
    static void RunFrames(int count, float unscaledDelta = 1.f / 60.f);

    // Tears down every scene, object, routine and clock (tests, shutdown), then runs every reset
    // hook so each module drops its own static state. Frame hooks stay.
    static void ResetWorld();
    static void ClearHooks();
    // A module's reset of its static state, run by ResetWorld after the scenes are gone. Adding the
    // same key again replaces the earlier hook, so a module may register from its init every time.
    static void AddResetHook(const void* key, std::function<void()> reset);
};

}  // namespace engine
