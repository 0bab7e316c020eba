/*
 * Works out whether a component runs from its own flags and its owner's state, and keeps track of
 * the jobs it started. `SyncRunning` tells the `World` and the component of a change only;
 * routines, tasks and delayed calls all go through `Launch`, which records them for `StopJobs`.
 */
#include "engine/Core/Component.h"

#include "engine/Core/World.h"

namespace Engine {
namespace {

Task CallLater(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    SyncRunning();
}

void Component::Remove() {
    World::Get().m_doomedComponents.emplace_back(this);
}

RoutineHandle Component::Start(Routine routine) {
    if (m_owner->Active()) return Launch(std::move(routine), StopsAt::Deactivation);
    if (!m_destroyed) LogError("A routine of {} can't start on an inactive object.", ClassName(typeid(*this)));
    return {};
}

RoutineHandle Component::Start(Task task) {
    return Launch(std::move(task), StopsAt::Destruction);
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> call) {
    return Start(CallLater(seconds, std::move(call)));
}

RoutineHandle Component::Launch(Coroutine coroutine, StopsAt limit) {
    if (m_destroyed) return {};
    Job& job = World::Get().Jobs.Add(std::move(coroutine), limit);
    // Drops the jobs that are gone, so that the list does not grow with every start.
    std::erase_if(m_jobs, [](const Ref<Job>& old) { return !old; });
    // Recorded before its first stretch runs, so that a `StopRoutines` called in there reaches it
    // too.
    m_jobs.emplace_back(job);
    job.Resume();
    return RoutineHandle(job);
}

void Component::StopRoutines() {
    StopJobs(StopsAt::Destruction);
}

void Component::StopJobs(StopsAt occasion) {
    for (Job* job : m_jobs) {
        // Destruction stops every job, any other occasion only those limited to it, so tasks
        // outlive a deactivation.
        if (job && (occasion == StopsAt::Destruction || job->Limit == occasion)) job->Stop();
    }
}

void Component::WriteError(std::string_view text) const {
    Log::Write(Log::Level::Error, text, m_owner ? m_owner->Path() : "");
}

void Component::Create() {
    if (m_created || m_destroyed || !m_owner->Active()) return;
    m_created = true;
    OnCreate();
}

void Component::SyncRunning() {
    const bool running = m_created && m_enabled && !m_destroyed && m_owner->Active();
    if (running == m_running) return;

    // Set before the notification: if `OnEnable` disables the component, the nested call sees the
    // change and sends `OnDisable`.
    m_running = running;
    if (running) {
        World::Get().List(*this);
        OnEnable();
    } else {
        World::Get().Unlist(*this);
        OnDisable();
    }
}

}  // namespace Engine
