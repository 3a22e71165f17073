#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   eng::Task Door::open() {
//       lid->setActive(true);
//       co_await eng::wait(0.3);      // 0.3 s of scaled game time
//       co_await eng::nextFrame();    // same as wait(0)
//       panel->setActive(true);
//   }
//   seq_ = startSequence(open());
//
// Waits count scaled game time, so time scale 0 freezes them. A wait never resumes in the frame
// that started it; wait(0) resumes on the next frame.
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/coro.h"

namespace eng {

class Scheduler;

/// The return type of a sequence coroutine.
class Task {
  public:
    struct promise_type {
        double resumeAt = 0;            // game time at which the current wait ends
        std::uint64_t resumeFrame = 0;  // and the first frame in which it may end
        Task get_return_object() {
            return Task(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }
    /// Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Task(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Awaitable: suspends for `seconds` of scaled game time (at least until the next frame).
struct WaitFor {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitFor wait(double seconds) {
    return WaitFor{seconds};
}
inline WaitFor nextFrame() {
    return WaitFor{0};
}

/// What an owner keeps to query or stop a sequence it started.
class Sequence {
  public:
    enum class State { Empty, Running, Finished, Stopped };
    struct Control {
        State state = State::Running;
    };
    Sequence() = default;
    State state() const { return control_ ? control_->state : State::Empty; }
    bool running() const { return state() == State::Running; }
    /// Stops the sequence if it still runs (its frame is freed at the next resume point);
    /// harmless otherwise.
    void stop() {
        if (control_ && control_->state == State::Running) control_->state = State::Stopped;
    }

  private:
    friend class Scheduler;
    explicit Sequence(std::shared_ptr<Control> c) : control_(std::move(c)) {}
    std::shared_ptr<Control> control_;
};

}  // namespace eng
