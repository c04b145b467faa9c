#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "stage/coroutine.h"

namespace stage {

class Scheduler;

// Something that moves on with the frames until it arrives, such as a card's glide. Either a
// routine waits for its arrival (co_await untilArrived(motion)), and the scheduler moves it on
// once a frame in that routine's turn; or it moves on its own (Scheduler::start(Motion&)) in a
// turn of its own, and what it does on arrival is arrived(). Either way it lands in the same
// frame and order as a routine that moved it itself would; and since its arrival can be
// foreseen, a headless run can pass over the frames in between.
class Motion {
  public:
    virtual ~Motion() = default;
    // Moves on by one frame of dt seconds and shows where it is; true on arrival.
    virtual bool step(float dt) = 0;
    // Moves on by `frames` frames of dt seconds each without showing it (frames passed over);
    // true would be an arrival, which a passed-over frame must not hold.
    virtual bool pass(int frames, float dt) = 0;
    // Shows where it is now, after frames passed over.
    virtual void show() = 0;
    // The frames of dt seconds it still needs, the arriving one included.
    virtual int framesLeft(float dt) const = 0;
    // Moving on its own, it has just arrived: runs in its turn of the frame it lands in. The
    // scheduler lets go of it first, so it may start itself (or anything) again from here.
    virtual void arrived() {}
};

// A timed routine: a C++20 coroutine driven by the frame loop. It does nothing until a
// Scheduler starts it; starting runs its first step at once, up to its first wait.
class Routine {
  public:
    enum class Wait : std::uint8_t { None, Seconds, NextFrame, EndOfFrame, Arrival };

    struct promise_type {
        Scheduler* scheduler = nullptr;
        Wait wait = Wait::None;
        double wakeAt = 0;              // Seconds: game time at which it may resume
        std::uint64_t suspendedIn = 0;  // frame number in which it last suspended
        Motion* motion = nullptr;       // Arrival: what it waits for
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to a scheduler, which then owns it.
    Handle release() { return std::exchange(handle_, {}); }
    // Takes a released coroutine back, to hand it over again.
    static Routine adopt(Handle h) { return Routine(h); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

namespace detail {
// Records on the routine's promise what it waits for; the scheduler reads it back.
void suspendOn(Routine::Handle h, Routine::Wait wait, double seconds);
}  // namespace detail

// co_await waitSeconds(s): resumes at the first frame at which s seconds of game time have
// passed since the wait began (never in the same frame).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::suspendOn(h, Routine::Wait::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// co_await nextFrame(): resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::suspendOn(h, Routine::Wait::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

// co_await endOfFrame(): resumes once the current frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::suspendOn(h, Routine::Wait::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

// co_await untilArrived(motion): resumes in the frame in which the motion arrives (never in the
// frame the wait began). The motion must outlive the wait.
struct UntilArrived {
    Motion& motion;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::suspendOn(h, Routine::Wait::Arrival, 0);
        h.promise().motion = &motion;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(double seconds) {
    return {seconds};
}
inline NextFrame nextFrame() {
    return {};
}
inline EndOfFrame endOfFrame() {
    return {};
}
inline UntilArrived untilArrived(Motion& motion) {
    return {motion};
}

}  // namespace stage
