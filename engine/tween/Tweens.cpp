/*
 * Builds the action for each kind of tween and hands it to the TweenPool together with its
 * duration and target. The public functions check their input, wrap the getter and setter, and
 * mostly end in Start(), which also makes sure the frame hook exists. From then on that hook
 * drives the pool once per frame, and callers act on the tween through the returned handle.
 * Invalid input is logged and gives an empty handle, on which chained setters do nothing.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/tween/MotionActions.h"
#include "engine/tween/TweenPool.h"

#include <memory>

namespace engine {
namespace {

using detail::TweenPool;

// Installs the hooks before creating anything, since without them no frame would step the tween. A
// null action is allowed and gives a tween that only takes time.
TweenHandle Start(std::unique_ptr<TweenAction> action, float duration, Object* target) {
    Tweens::Install();
    return TweenPool::Get().Create(std::move(action), duration, target);
}

// Returns true when the transform is null, after logging which factory was called, so callers can
// return an empty handle at once.
bool Missing(const Transform* t, std::string_view what) {
    if (t) return false;
    Log::Error("Tweens::{}: no transform", what);
    return true;
}

// Getter and setter in one object: the call without arguments reads and the call with a value
// writes, which is why the factories pass the same object twice. It keeps a raw pointer, so the
// transform must also be given as the tween's target; the pool then kills the tween once the
// transform is destroyed instead of stepping it.
struct Position {
    Transform* t;
    bool local;
    glm::vec3 operator()() const { return local ? t->LocalPosition() : t->Position(); }
    void operator()(glm::vec3 p) const { local ? t->SetLocalPosition(p) : t->SetPosition(p); }
};

// Works like Position, but reads and writes quaternions; the Euler angles of the request go to
// RotateAction.
struct Rotation {
    Transform* t;
    bool local;
    glm::quat operator()() const { return local ? t->LocalRotation() : t->Rotation(); }
    void operator()(glm::quat q) const { local ? t->SetLocalRotation(q) : t->SetRotation(q); }
};

TweenHandle MoveTween(Transform* t, glm::vec3 to, float d, bool local) {
    if (Missing(t, "Move")) return {};
    const Position p{t, local};
    return Start(std::make_unique<ValueAction<glm::vec3>>(p, p, to), d, t);
}

TweenHandle JumpTween(Transform* t, glm::vec3 to, float power, int jumps, float d, bool local) {
    if (Missing(t, "Jump")) return {};
    const Position p{t, local};
    return Start(std::make_unique<JumpAction>(p, p, to, power, jumps), d, t);
}

TweenHandle PathTween(Transform* t, std::vector<glm::vec3> points, float d, int resolution, bool local) {
    if (Missing(t, "Path")) return {};
    const Position p{t, local};
    return Start(std::make_unique<PathAction>(p, p, std::move(points), resolution), d, t);
}

TweenHandle RotateTween(Transform* t, glm::vec3 euler, float d, bool local) {
    if (Missing(t, "Rotate")) return {};
    const Rotation r{t, local};
    return Start(std::make_unique<RotateAction>(r, r, euler), d, t);
}

template <class T>
TweenHandle ValueTween(std::function<T()> get, std::function<void(T)> set, T to, float d, Object* target) {
    // Checked when the tween is made, because calling an empty std::function during a later step
    // would throw.
    if (!set) {
        Log::Error("Tweens::To: no setter");
        return {};
    }
    // Without a getter the tween starts from a default value, which is 0 for a float.
    if (!get) return Start(std::make_unique<ValueAction<T>>(T{}, std::move(set), to), d, target);
    return Start(std::make_unique<ValueAction<T>>(std::move(get), std::move(set), to), d, target);
}

template <class T>
TweenHandle FixedTween(T from, T to, float d, std::function<void(T)> step, Object* target) {
    // A missing step is replaced by one that does nothing, so the tween still takes its time and
    // runs its callbacks.
    if (!step) step = [](T) {};
    return Start(std::make_unique<ValueAction<T>>(from, std::move(step), to), d, target);
}

}  // namespace

TweenHandle Tweens::Move(Transform* t, glm::vec3 to, float d) { return MoveTween(t, to, d, false); }
TweenHandle Tweens::LocalMove(Transform* t, glm::vec3 to, float d) { return MoveTween(t, to, d, true); }

TweenHandle Tweens::Jump(Transform* t, glm::vec3 to, float power, int jumps, float d) {
    return JumpTween(t, to, power, jumps, d, false);
}
TweenHandle Tweens::LocalJump(Transform* t, glm::vec3 to, float power, int jumps, float d) {
    return JumpTween(t, to, power, jumps, d, true);
}

TweenHandle Tweens::Path(Transform* t, std::vector<glm::vec3> points, float d, int resolution) {
    return PathTween(t, std::move(points), d, resolution, false);
}
TweenHandle Tweens::LocalPath(Transform* t, std::vector<glm::vec3> points, float d, int resolution) {
    return PathTween(t, std::move(points), d, resolution, true);
}

TweenHandle Tweens::Scale(Transform* t, glm::vec3 to, float d) {
    if (Missing(t, "Scale")) return {};
    // The lambdas capture the raw pointer, so t is passed as the target as well, as with Position.
    return Start(std::make_unique<ValueAction<glm::vec3>>([t] { return t->LocalScale(); },
                                                          [t](glm::vec3 s) { t->SetLocalScale(s); }, to),
                 d, t);
}
// One factor for all three axes: 2 becomes (2, 2, 2).
TweenHandle Tweens::Scale(Transform* t, float to, float d) { return Scale(t, glm::vec3(to), d); }

TweenHandle Tweens::Rotate(Transform* t, glm::vec3 euler, float d) { return RotateTween(t, euler, d, false); }
TweenHandle Tweens::LocalRotate(Transform* t, glm::vec3 euler, float d) { return RotateTween(t, euler, d, true); }

TweenHandle Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float d, Object* target) {
    return ValueTween(std::move(get), std::move(set), to, d, target);
}
TweenHandle Tweens::To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to, float d,
                       Object* target) {
    return ValueTween(std::move(get), std::move(set), to, d, target);
}
TweenHandle Tweens::To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to, float d,
                       Object* target) {
    return ValueTween(std::move(get), std::move(set), to, d, target);
}
TweenHandle Tweens::To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to, float d,
                       Object* target) {
    return ValueTween(std::move(get), std::move(set), to, d, target);
}

TweenHandle Tweens::Fade(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                         float d) {
    // Unlike To(), a target is required here, so a fade always ends with the object it belongs to.
    if (!target) {
        Log::Error("Tweens::Fade: no target");
        return {};
    }
    return ValueTween(std::move(get), std::move(set), to, d, target);
}

TweenHandle Tweens::Float(float from, float to, float d, std::function<void(float)> step, Object* target) {
    return FixedTween(from, to, d, std::move(step), target);
}
TweenHandle Tweens::Int(int from, int to, float d, std::function<void(int)> step, Object* target) {
    return FixedTween(from, to, d, std::move(step), target);
}
TweenHandle Tweens::Vector(glm::vec3 from, glm::vec3 to, float d, std::function<void(glm::vec3)> step,
                           Object* target) {
    return FixedTween(from, to, d, std::move(step), target);
}

TweenHandle Tweens::Delay(float seconds, Object* target) {
    // The wait is the duration, not the tween's delay, so in a sequence it takes up time like any
    // other piece. SetEase() returns a reference to the temporary handle, which is copied into the
    // result before the temporary goes away.
    return Start(nullptr, seconds, target).SetEase(Ease::Linear);
}

TweenSequence Tweens::Sequence(Object* target) {
    // Called here directly because a sequence is not created through Start().
    Install();
    return TweenSequence(TweenPool::Get().CreateSequence(target));
}

// A null target matches nothing and returns 0, so ownerless tweens are not stopped this way.
int Tweens::KillAll(Object* target, bool complete) { return TweenPool::Get().KillAll(target, complete); }
// No completion or other callbacks run, and existing handles read as dead afterwards.
void Tweens::KillEverything() { TweenPool::Get().Clear(); }
size_t Tweens::ActiveCount() { return TweenPool::Get().ActiveCount(); }

// The installed hook already calls this each frame, so an extra call moves the tweens a second
// time in that frame.
void Tweens::Update(float scaledDelta, float unscaledDelta) { TweenPool::Get().Update(scaledDelta, unscaledDelta); }

void Tweens::Install() {
    // Not cleared again, so the hooks are added once per run however many tweens are started.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Both deltas are read when the hook runs, and the pool picks one for each tween by its
    // unscaled flag.
    FrameLoop::AddHook(FramePhase::Animation, [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); },
                       kHookOrder);
    // A reset empties the pool, so tweens and the callbacks they hold do not carry over it.
    FrameLoop::AddResetHook(&TweenPool::Get(), [] { TweenPool::Get().Clear(); });
}

}  // namespace engine
