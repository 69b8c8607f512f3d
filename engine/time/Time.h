#pragma once
// Time: the frame clock. Scaled time follows the global time scale (0 pauses the game); unscaled
// time is real time (or the fixed step in headless runs). Inside physics steps DeltaTime() is the
// fixed step.
namespace engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return 0.02f; }
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since start, and real seconds since start.
    static double ScaledTime();
    static double UnscaledTime();
    static int FrameCount();
    // Whether a sum of frame steps (kept in double) has reached a wait of `seconds`. The steps are
    // floats whose rounding may leave sixty 1/60 steps a hair short of one second, so the test
    // forgives a tiny fraction of the wait: a 1 s wait ends on the 60th step, not the 61st.
    static bool HasElapsed(double elapsed, double seconds);

    // Frame loop side.
    static void BeginFrame(float unscaledDelta);
    static void SetInPhysicsStep(bool inStep);
    static void Reset();

    // A hitch longer than this is cut, so one slow frame cannot push the game far ahead.
    static constexpr float kMaxDelta = 1.f / 3.f;
};

}  // namespace engine
