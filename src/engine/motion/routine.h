#pragma once

#include <utility>

#if __has_include(<coroutine>) && defined(__cpp_impl_coroutine)
#include <coroutine>
namespace engine {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace engine {
namespace coro = std::experimental;
}
#endif

namespace engine {

/// `co_await Seconds{3}` waits in game time.
struct Seconds {
    float seconds;
};

inline constexpr Seconds kNextFrame{0};

/// A member function of a component that can wait; Component::StartRoutine runs it. It is never resumed after its
/// owner has gone, so `this` is safe in it. Its parameters must be values: a reference would not survive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        float wait = 0;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        coro::suspend_always await_transform(Seconds pause) {
            wait = pause.seconds;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs to the next wait. False when the routine has ended instead.
    bool Resume() {
        frame_.resume();
        return !frame_.done();
    }
    float waitSeconds() const { return frame_.promise().wait; }

private:
    explicit Routine(coro::coroutine_handle<promise_type> frame) : frame_(frame) {}

    coro::coroutine_handle<promise_type> frame_;
};

}  // namespace engine
