#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

// "Over several frames": a C++20 coroutine that waits with
//   co_await NextFrame{};                    until the next frame
//   co_await WaitForSeconds{s};              s seconds of game time (halts at time scale 0)
//   co_await WaitForSecondsRealtime{s};      s seconds of unscaled time
//   co_await WaitUntil{condition};           until condition() is true
// Waits are checked once per frame, after Update. Coroutines with captures must not be
// lambdas: take the values as parameters of a function (they are copied into the frame).
class Coroutine {
public:
    struct NextFrameWait { std::uint64_t afterFrame; };
    struct GameTimeWait { double until; };
    struct RealTimeWait { double until; };
    struct ConditionWait { std::function<bool()> condition; };
    using Wait = std::variant<std::monostate, NextFrameWait, GameTimeWait, RealTimeWait, ConditionWait>;

    struct promise_type {
        Wait wait;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Coroutine& operator=(Coroutine&&) = delete;
    ~Coroutine() { if (m_handle) m_handle.destroy(); }

    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Coroutine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

using CoroutineId = std::uint64_t;

namespace detail {
// Stores the wait in the suspended coroutine's promise; the scheduler checks it each frame.
struct WaitAwaiter {
    Coroutine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame {
    detail::WaitAwaiter operator co_await() const;
};
struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const;
};
struct WaitForSecondsRealtime {
    float seconds;
    detail::WaitAwaiter operator co_await() const;
};
struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const;
};

}  // namespace engine
