/*
 * Turns awaiting a `Wait` into suspending the current job: the factories only describe the wait,
 * and `await_suspend` hands that description and the coroutine handle to the job.
 */
#include "engine/Core/Coroutine.h"

#include <exception>

#include "engine/Core/Scheduler.h"
#include "platform/Log.h"

namespace Engine {

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    Job::Current().Suspend(waiting, std::move(*this));
}

Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait UnscaledSeconds(double seconds) {
    return {Wait::Kind::UnscaledSeconds, seconds};
}

Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

std::function<void()> WaitForSignal(std::coroutine_handle<> waiting) {
    Job& job = Job::Current();
    job.Suspend(waiting, {Wait::Kind::Signal});
    return [job = Ref<Job>(job)] {
        if (job) job->Resume();
    };
}

void Coroutine::Promise::unhandled_exception() const {
    try {
        // Rethrowing gives the exception a type to catch. Once logged it goes no further, so an
        // awaiting caller resumes as after a normal end.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

RoutineHandle::RoutineHandle(Job& job) : m_job(job) {}

RoutineHandle::operator bool() const {
    return m_job != nullptr;
}

void RoutineHandle::Stop() const {
    if (m_job) m_job->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // An empty handle, or one whose job is gone, meets the condition at once and does not suspend.
    return Until([job = m_job] { return !job; });
}

}  // namespace Engine
