#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/Core/Ref.h"

namespace Engine {

class Job;

/// What a suspended coroutine waits for. Made by the functions below, and awaited at once.
struct Wait {
    enum class Kind { Seconds, UnscaledSeconds, NextFrame, EndOfFrame, Condition, Signal };

    Kind For = Kind::NextFrame;
    double Seconds = 0;
    std::function<bool()> Condition;

    bool await_ready() const { return For == Kind::Condition && Condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

/// Seconds of game time; never less than until the next frame.
Wait Seconds(double seconds);
/// The same, whatever the time scale.
Wait UnscaledSeconds(double seconds);
Wait NextFrame();
/// After this frame's late updates, before its destructions.
Wait EndOfFrame();
/// Asks now, and then once a frame.
Wait Until(std::function<bool()> condition);

/// Suspends the running coroutine until the function that this returns is called. For writing awaitables.
std::function<void()> WaitForSignal(std::coroutine_handle<> waiting);

/// A coroutine that has not begun: start it with `Component::Start`, or await it from another, whose life it then
/// shares. Take its arguments by value, and never write it as a capturing lambda.
class Coroutine {
public:
    struct Promise {
        struct ToCaller : std::suspend_always {
            std::coroutine_handle<> Caller;
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return Caller; }
        };

        std::coroutine_handle<> Caller = std::noop_coroutine();

        std::suspend_always initial_suspend() const noexcept { return {}; }
        ToCaller final_suspend() const noexcept { return {{}, Caller}; }
        void return_void() const {}
        /// Logs the failure and ends the coroutine.
        void unhandled_exception() const;
    };

    Coroutine(std::coroutine_handle<> handle, Promise& promise) : m_handle(handle), m_promise(&promise) {}
    Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})), m_promise(other.m_promise) {}
    ~Coroutine() {
        if (m_handle) m_handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        m_promise->Caller = caller;
        return m_handle;
    }
    void await_resume() const {}

private:
    friend class Job;

    std::coroutine_handle<> m_handle;
    Promise* m_promise;
};

enum class StopsAt { Deactivation, Destruction };

template <StopsAt>
class [[nodiscard]] CoroutineThat : public Coroutine {
public:
    using Coroutine::Coroutine;

    struct promise_type : Promise {
        CoroutineThat get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this), *this}; }
    };
};

/// Stops when its object is deactivated or destroyed.
using Routine = CoroutineThat<StopsAt::Deactivation>;
/// Outlives deactivation, and stops at destruction.
using Task = CoroutineThat<StopsAt::Destruction>;

/// A started routine, task or delayed call. True while it runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Job& job);

    explicit operator bool() const;
    /// A coroutine that stops itself runs on to its next wait, and never returns from that.
    void Stop() const;
    /// Waits until it has ended or was stopped.
    Wait operator co_await() const;

private:
    Ref<Job> m_job;
};

}  // namespace Engine
