/*
 * Sleeps out the rest of each frame's slot and returns the time since the last return, so that
 * figure covers the caller's work plus the sleep. frameStart_ carries the schedule and lastReturn_
 * the measurement.
 */
#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

void FramePacer::SetTargetFps(int fps) { targetFps_ = fps > 0 ? fps : 0; }

float FramePacer::Wait() {
    Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        frameStart_ = now;
        lastReturn_ = now;
        return 0.0f;
    }
    if (targetFps_ > 0) {
        auto slot = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps_));
        // At 50 fps a slot is 20 ms. Due at 20 but reached at 25, the schedule stays at 20 and the
        // next frame is due at 40; reached at 45, a full slot late, it restarts from 45.
        Clock::time_point due = frameStart_ + slot;
        if (now < due) {
            std::this_thread::sleep_until(due);
            now = Clock::now();
        }
        // A late frame starts the next slot from now: no burst of short frames afterwards.
        frameStart_ = now < due + slot ? due : now;
    } else {
        frameStart_ = now;
    }
    float elapsed = std::chrono::duration<float>(now - lastReturn_).count();
    lastReturn_ = now;
    return elapsed;
}

}  // namespace engine
