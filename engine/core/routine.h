// Routine: a C++20 coroutine owned by a component that waits for frames, physics steps, the end
// of a frame, scaled or unscaled seconds, a condition, or a child routine.
#pragma once

#include <cmath>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

enum class WaitKind { None, NextFrame, NextStep, EndOfFrame, Seconds, UnscaledSeconds, Until };

/// What a suspended routine waits for; shared by a routine and the children it awaits.
struct RoutineState {
    WaitKind kind = WaitKind::None;
    double resumeAt = 0;
    uint64_t issuedFrame = 0;
    uint64_t issuedStep = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> leaf;
    bool done = false;
    class RoutineClock* clock = nullptr;
};

/// Read by the waits when they suspend; the scene's scheduler provides it.
class RoutineClock {
public:
    virtual ~RoutineClock() = default;
    virtual uint64_t frame() const = 0;
    virtual uint64_t step() const = 0;
    virtual double scaledTime() const = 0;
    virtual double unscaledTime() const = 0;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto& p = h.promise();
                    if (p.continuation) return p.continuation;
                    if (p.state) p.state->done = true;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    /// Awaiting a child: it starts at once; the parent resumes in the same pass the child ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        auto& p = handle_.promise();
        p.state = parent.promise().state;
        p.continuation = parent;
        return handle_;
    }
    void await_resume() noexcept {}

    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        RoutineState* s = h.promise().state;
        s->kind = kind;
        s->leaf = h;
        s->condition = std::move(condition);
        if (s->clock) {
            s->issuedFrame = s->clock->frame();
            s->issuedStep = s->clock->step();
            // A NaN wait would compare false forever: it counts as 0 (the next frame).
            double wait = std::isnan(amount) ? 0.0 : amount;
            if (kind == WaitKind::Seconds) s->resumeAt = s->clock->scaledTime() + wait;
            if (kind == WaitKind::UnscaledSeconds) s->resumeAt = s->clock->unscaledTime() + wait;
        }
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the routine pass of the following frame, wherever it was issued.
inline detail::WaitAwaiter nextFrame() { return {WaitKind::NextFrame}; }
/// Resumes after the next physics step (after its trigger notifications).
inline detail::WaitAwaiter nextStep() { return {WaitKind::NextStep}; }
/// Resumes after this frame was rendered (next frame's end when issued there).
inline detail::WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame}; }
/// Scaled game seconds; t <= 0 resumes on the next frame.
inline detail::WaitAwaiter seconds(double t) { return {WaitKind::Seconds, t}; }
inline detail::WaitAwaiter unscaledSeconds(double t) { return {WaitKind::UnscaledSeconds, t}; }
/// Checked in each frame's routine pass from the next frame on.
inline detail::WaitAwaiter until(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace engine
