/*
 * Runs coroutines as jobs that are resumed at two points of a frame. Resume runs the innermost
 * coroutine, and Suspend records where it stopped and what it waits for; ResumeDue and
 * ResumeEndOfFrame decide from that record when it goes on. Stopped jobs stay in the list until
 * FreeStopped.
 */
#include "engine/Core/Scheduler.h"

#include "engine/Core/Time.h"
#include "engine/Core/World.h"

namespace Engine {
namespace {

Job* current = nullptr;

}  // namespace

Job::Job(Coroutine coroutine, StopsAt limit)
    : Limit(limit), m_coroutine(std::move(coroutine)), m_innermost(m_coroutine.m_handle) {}

void Job::Resume() {
    // Kept so that a Resume within a job's code hands Current() back to that job.
    Job* const outer = std::exchange(current, this);
    m_innermost.resume();
    current = outer;
    if (m_coroutine.m_handle.done()) Stop();
}

Job& Job::Current() {
    return *current;
}

void Job::Suspend(std::coroutine_handle<> waiting, Wait wait) {
    const World& world = World::Get();
    m_innermost = waiting;
    m_deadline = wait.Seconds + (wait.For == Wait::Kind::Seconds ? world.Clock.Game : world.Clock.Unscaled);
    m_suspendedInFrame = world.Jobs.Frame();
    m_wait = std::move(wait);
}

bool Job::IsDue() const {
    const World& world = World::Get();
    // Even a wait of 0 seconds lasts until the next frame.
    if (m_suspendedInFrame == world.Jobs.Frame()) return false;
    switch (m_wait.For) {
        case Wait::Kind::Seconds: return world.Clock.Game + Time::Tolerance >= m_deadline;
        case Wait::Kind::UnscaledSeconds: return world.Clock.Unscaled + Time::Tolerance >= m_deadline;
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::Condition: return m_wait.Condition();
        default: return false;
    }
}

Job& Scheduler::Add(Coroutine coroutine, StopsAt limit) {
    return *m_jobs.emplace_back(std::make_unique<Job>(std::move(coroutine), limit));
}

void Scheduler::ResumeDue() {
    // A resumed job may Add others, which can move the vector's storage: hence the index, and the
    // count taken beforehand, which leaves new jobs for the next call.
    for (std::size_t i = 0, count = m_jobs.size(); i < count; ++i) {
        Job& job = *m_jobs[i];
        if (job.Running() && job.IsDue()) job.Resume();
    }
}

void Scheduler::ResumeEndOfFrame() {
    for (std::size_t i = 0, count = m_jobs.size(); i < count; ++i) {
        Job& job = *m_jobs[i];
        // There is no frame check here: a job that began this wait earlier in the same frame goes
        // on at its end.
        if (job.Running() && job.m_wait.For == Wait::Kind::EndOfFrame) job.Resume();
    }
}

void Scheduler::FreeStopped() {
    std::erase_if(m_jobs, [](const auto& job) { return !job->Running(); });
}

}  // namespace Engine
