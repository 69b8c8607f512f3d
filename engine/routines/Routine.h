#pragma once
// Routine: a C++20 coroutine that reads like the game's own steps.
//
//     engine::Routine LevelController::ShowResultLater(Parameters p) {
//         co_await engine::WaitSeconds(0.5f);   // scaled time: stands still at time scale 0
//         ...
//     }
//
// Start one with Component::StartRoutine (it runs at once up to its first wait). Waits:
// WaitSeconds (scaled), WaitRealSeconds, NextFrame, EndOfFrame, WaitUntil(pred) (checked every
// frame, also at time scale 0), a shared_ptr<AsyncOperation>, or another Routine (runs as a child).
// Take coroutine parameters by value; never make a coroutine of a capturing lambda.
// GCC 12 may destroy temporaries of a co_await expression twice: when a WaitUntil predicate captures
// anything with a destructor (a shared_ptr, a std::function), make the wait a named local first
// (`auto wait = engine::WaitUntil(...); co_await wait;`).
#include "engine/scene/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

struct RoutineWait {
    enum Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child } kind = None;
    float seconds = 0.f;
    double elapsed = 0.0;  // summed in double: float sums of frame steps fall short of the wait
    int frame = 0;  // the frame in which the wait began
    std::function<bool()> until;
    uint64_t child = 0;
};

struct RoutinePromise;

class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine to the scheduler.
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it as a child and resumes the parent when it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(std::coroutine_handle<RoutinePromise> parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

struct RoutinePromise {
    RoutineWait wait;
    uint64_t id = 0;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Awaiting an async operation waits until it is done.
    struct UntilAwaiter {
        std::function<bool()> until;
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
        void await_resume() const noexcept {}
    };
    UntilAwaiter await_transform(std::shared_ptr<AsyncOperation> op) {
        return {[op] { return !op || op->IsDone(); }};
    }
    template <class A> A&& await_transform(A&& a) { return static_cast<A&&>(a); }
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter WaitSeconds(float seconds) { return {{RoutineWait::Seconds, seconds}}; }
inline detail::WaitAwaiter WaitRealSeconds(float seconds) { return {{RoutineWait::RealSeconds, seconds}}; }
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::NextFrame}}; }
inline detail::WaitAwaiter EndOfFrame() { return {{RoutineWait::EndOfFrame}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Until;
    w.until = std::move(predicate);
    return {std::move(w)};
}

}  // namespace engine
