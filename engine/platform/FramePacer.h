#pragma once
// FramePacer: keeps the frame loop at a target rate by sleeping away what is left of each frame.
// A target of 0 runs unlimited. Falling behind does not make later frames shorter to catch up.
#include <chrono>

namespace engine {

class FramePacer {
public:
    explicit FramePacer(int targetFps = 60) { SetTargetFps(targetFps); }

    void SetTargetFps(int fps);
    int TargetFps() const { return targetFps_; }

    // Call once per frame, after Swap: sleeps until the frame's slot has passed, and returns the
    // seconds since the previous call (0 on the first).
    float Wait();

private:
    using Clock = std::chrono::steady_clock;
    int targetFps_ = 0;
    Clock::time_point frameStart_{};
    Clock::time_point lastReturn_{};
    bool started_ = false;
};

}  // namespace engine
