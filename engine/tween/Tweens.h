#pragma once
// Tweens: starts tweens and runs them. Every tween steps once per frame in the Animation phase
// (after routines, before animators), in creation order, on scaled time unless SetUpdate(true).
// A tween started now takes its start value when it first steps (after its delay), so several
// tweens can be set up in one frame. A tween with a target dies silently (no callbacks) once its
// target object is destroyed; KillAll(target) stops every tween of an object and its components.
// Transforms are the target of their tweens; value tweens take an optional owner as target.
//
//     engine::Tweens::Scale(transform, glm::vec3(1.f), 0.3f).SetEase(engine::Ease::OutBack).OnComplete(fn);
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSequence.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <vector>

namespace engine {

class Object;
class Transform;

class Tweens {
public:
    // World or local position in a straight line (SetRelative: `to` is an offset).
    static TweenHandle Move(Transform* transform, glm::vec3 to, float duration);
    static TweenHandle LocalMove(Transform* transform, glm::vec3 to, float duration);
    // Hops to `to`: the ease drives the straight travel, each of `jumps` hops rises `power` above it.
    static TweenHandle Jump(Transform* transform, glm::vec3 to, float power, int jumps, float duration);
    static TweenHandle LocalJump(Transform* transform, glm::vec3 to, float power, int jumps, float duration);
    // Catmull-Rom through the points, from where the transform stands at the start, at even speed
    // (`resolution` samples per segment measure the length).
    static TweenHandle Path(Transform* transform, std::vector<glm::vec3> points, float duration, int resolution = 10);
    static TweenHandle LocalPath(Transform* transform, std::vector<glm::vec3> points, float duration,
                                 int resolution = 10);
    static TweenHandle Scale(Transform* transform, glm::vec3 to, float duration);
    static TweenHandle Scale(Transform* transform, float to, float duration);
    // Euler degrees. Plain: the shortest turn to the rotation. Relative: the angles are added
    // along the way, so (0, 0, 360) turns once around.
    static TweenHandle Rotate(Transform* transform, glm::vec3 eulerDegrees, float duration);
    static TweenHandle LocalRotate(Transform* transform, glm::vec3 eulerDegrees, float duration);

    // A value read at the start and written every step; `target` owns the tween (may be none).
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                          Object* target = nullptr);
    static TweenHandle To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to,
                          float duration, Object* target = nullptr);
    static TweenHandle To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
                          float duration, Object* target = nullptr);
    static TweenHandle To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                          float duration, Object* target = nullptr);
    // An alpha (or any 0..1 value) of `target`, e.g. a fade group's.
    static TweenHandle Fade(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                            float duration);
    // Fixed start and end; `step` receives every value (ints are rounded).
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> step,
                             Object* target = nullptr);
    static TweenHandle Int(int from, int to, float duration, std::function<void(int)> step, Object* target = nullptr);
    static TweenHandle Vector(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> step,
                              Object* target = nullptr);
    // Waits `seconds`, then completes (an OnComplete callback runs then).
    static TweenHandle Delay(float seconds, Object* target = nullptr);
    static TweenSequence Sequence(Object* target = nullptr);

    // Kills every tween whose target is `target` or one of its components (with `complete`, each
    // completes first). Returns how many.
    static int KillAll(Object* target, bool complete = false);
    static void KillEverything();
    static size_t ActiveCount();

    // One step of every tween (the frame hook calls it with the frame's deltas).
    static void Update(float scaledDelta, float unscaledDelta);
    // Adds the frame and reset hooks once; the factories call it.
    static void Install();
    static constexpr int kHookOrder = 100;
};

}  // namespace engine
