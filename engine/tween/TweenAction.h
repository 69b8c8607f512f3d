#pragma once
// TweenAction: what one tween changes. The manager calls Capture once when the tween starts
// (after its delay) to read the start value, then Apply with the eased progress (exactly 0 or 1
// at the ends). Actions never check their target: the manager kills a tween whose target is gone
// before it calls the action again.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <functional>
#include <utility>

namespace engine {

class TweenAction {
public:
    virtual ~TweenAction() = default;
    virtual void Capture(bool relative) = 0;
    virtual void Apply(float eased) = 0;
};

// Linear blend that gives `a` exactly at 0 and `b` exactly at 1.
template <class T> T TweenLerp(const T& a, const T& b, float t) {
    if (t == 0.f) return a;
    if (t == 1.f) return b;
    return a * (1.f - t) + b * t;
}
template <> inline int TweenLerp<int>(const int& a, const int& b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
template <> inline glm::quat TweenLerp<glm::quat>(const glm::quat& a, const glm::quat& b, float t) {
    if (t == 0.f) return a;
    if (t == 1.f) return b;
    return glm::slerp(a, b, t);
}

// A value read from a getter at the start (or given) and written through a setter.
template <class T>
class ValueAction final : public TweenAction {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueAction(Getter get, Setter set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    ValueAction(T from, Setter set, T to) : set_(std::move(set)), from_(from), to_(to) {}

    void Capture(bool relative) override {
        if (get_) from_ = get_();
        end_ = relative ? AddOffset(from_, to_) : to_;
    }
    void Apply(float eased) override { set_(TweenLerp(from_, end_, eased)); }

private:
    static T AddOffset(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, glm::quat>) {
            return b * a;
        } else {
            return a + b;
        }
    }

    Getter get_;
    Setter set_;
    T from_{};
    T to_{};
    T end_{};
};

}  // namespace engine
