#pragma once
// TweenSequence: a tween that plays other tweens on one timeline. Append places a tween at the end
// of the timeline so far, Join at the start of the tween placed last, Insert at a given time; an
// interval lengthens the timeline and a callback runs as the timeline passes its time. The
// sequence drives its tweens itself: they stop stepping on their own, die with it, and each
// completes (with its callbacks) as the timeline passes its end. Tweens join before they start (in the frame they were made). A sequence
// has no ease of its own; its loops replay the whole timeline (Restart) or run it back (Yoyo).
#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenSequence : public TweenHandle {
public:
    TweenSequence() = default;
    explicit TweenSequence(TweenHandle h) : TweenHandle(h) {}

    TweenSequence& Append(TweenHandle tween);
    TweenSequence& Join(TweenHandle tween);
    TweenSequence& Insert(float atSeconds, TweenHandle tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace engine
