#pragma once
// TweenHandle: a weak handle (slot + generation) to one running tween or sequence of the tween
// manager (see Tweens.h). It reads as dead once the tween is killed or, with auto-kill on (the
// default), once it has completed. Setters chain and act on the live tween; on a dead handle they
// do nothing. Setters that shape the timing (delay, loops) are meant for before the tween starts.
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

// Restart: each loop plays from the start again. Yoyo: every other loop plays backwards.
enum class LoopType { Restart, Yoyo };

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(uint32_t id, uint32_t generation) : id_(id), generation_(generation) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // -1 loops forever; 0 and 1 both play once.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled (real) time, so it plays on at time scale 0.
    TweenHandle& SetUpdate(bool unscaled);
    // The end value is taken as an offset from the value at the start.
    TweenHandle& SetRelative(bool relative = true);
    // false keeps the tween alive (paused at its end) after it completes, so it can be restarted.
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& OnComplete(std::function<void()> callback);
    // After every update that moved the tween.
    TweenHandle& OnUpdate(std::function<void()> callback);
    // At the end of each loop (also the last).
    TweenHandle& OnStepComplete(std::function<void()> callback);

    // Jumps to the end, sets the final value exactly and runs the completion callbacks. An endless
    // tween ends at the end of its current loop.
    void Complete();
    // Stops the tween where it stands; with complete, Complete() first.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Back to the start value, then playing (Restart) or paused (Rewind).
    void Restart();
    void Rewind();

    bool IsActive() const;
    // Completed and not restarted since. Reliable until the slot is reused by a later tween.
    bool IsComplete() const;
    bool IsPlaying() const;
    // Seconds of one loop, without the delay.
    float Duration() const;
    // Seconds since the tween began, with the delay.
    float Elapsed() const;

    explicit operator bool() const { return IsActive(); }
    uint32_t Id() const { return id_; }
    uint32_t Generation() const { return generation_; }
    friend bool operator==(TweenHandle, TweenHandle) = default;

private:
    uint32_t id_ = 0;  // slot index + 1; 0 is none
    uint32_t generation_ = 0;
};

}  // namespace engine
