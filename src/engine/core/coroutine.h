#pragma once
// Timed sequences as C++20 coroutines. A sequence is a function returning
// Task that co_awaits wait_seconds(s), next_frame() or wait_until(pred).
// Sequences belong to a component (Component::start_coroutine) and are
// stepped by the scene once per frame, after update; destroying the
// component's object ends them.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace nal {

class CoroutineScheduler;

// What a suspended sequence waits for.
struct WaitState {
    enum class Kind { none, next_frame, seconds, until };
    Kind kind = Kind::none;
    std::int64_t suspended_frame = 0;  // never resumes in the frame it suspended in
    double resume_at = 0.0;            // scene time, seconds (Kind::seconds)
    std::function<bool()> condition;   // Kind::until
};

class Task {
  public:
    struct promise_type {
        WaitState wait;
        CoroutineScheduler* scheduler = nullptr;
        std::exception_ptr error;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    Handle handle_;
};

// The scene's clock as seen by waits: the frame being run and the sum of
// frame times so far.
class CoroutineScheduler {
  public:
    virtual ~CoroutineScheduler() = default;
    virtual std::int64_t current_frame() const = 0;
    virtual double current_time() const = 0;
};

namespace detail {
template <class Setup>
struct WaitAwaiter {
    Setup setup;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) {
        auto& promise = handle.promise();
        promise.wait = WaitState{};
        if (promise.scheduler) promise.wait.suspended_frame = promise.scheduler->current_frame();
        setup(promise);
    }
    void await_resume() const noexcept {}
};
template <class Setup>
WaitAwaiter<Setup> make_awaiter(Setup setup) {
    return WaitAwaiter<Setup>{std::move(setup)};
}
}  // namespace detail

// Resumes in the first later frame whose scene time has reached now + seconds.
inline auto wait_seconds(double seconds) {
    return detail::make_awaiter([seconds](Task::promise_type& p) {
        p.wait.kind = WaitState::Kind::seconds;
        p.wait.resume_at = (p.scheduler ? p.scheduler->current_time() : 0.0) + seconds;
    });
}

// Resumes in the next frame.
inline auto next_frame() {
    return detail::make_awaiter(
        [](Task::promise_type& p) { p.wait.kind = WaitState::Kind::next_frame; });
}

// Resumes in the first later frame in which condition() is true (a web
// request that has completed, for example).
inline auto wait_until(std::function<bool()> condition) {
    return detail::make_awaiter([c = std::move(condition)](Task::promise_type& p) mutable {
        p.wait.kind = WaitState::Kind::until;
        p.wait.condition = std::move(c);
    });
}

}  // namespace nal
