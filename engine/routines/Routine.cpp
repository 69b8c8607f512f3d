/*
 * Manages the lifetime of coroutine frames and records what a suspended routine waits for. The
 * awaiters write their wait into the promise, stamped with the current frame.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Log.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"

#include <exception>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void RoutinePromise::unhandled_exception() {
    try {
        // Rethrowing gives the active exception a type to catch; swallowing it lets the coroutine
        // reach its final suspend.
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine stopped on an exception: {}", e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

void RoutinePromise::UntilAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Until;
    w.until = until;
    w.frame = Time::FrameCount();
    h.promise().wait = std::move(w);
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    h.promise().wait = wait;
    // Timing starts at suspension, not when the wait object was made.
    h.promise().wait.frame = Time::FrameCount();
    h.promise().wait.elapsed = 0.f;
}

}  // namespace engine
