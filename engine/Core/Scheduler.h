#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Coroutine.h"

namespace Engine {

/// One started coroutine, together with those that it is awaiting.
class Job final : public Tracked {
public:
    const StopsAt Limit;

    Job(Coroutine coroutine, StopsAt limit);

    /// Runs it up to its next wait.
    void Resume();
    /// References to it read as none from now on; its memory goes at the end of the frame.
    void Stop() { Expire(); }
    bool Running() const { return Life().Alive(); }

    /// The job whose code is running now.
    static Job& Current();
    void Suspend(std::coroutine_handle<> waiting, Wait wait);

private:
    friend class Scheduler;

    bool IsDue() const;

    Coroutine m_coroutine;
    std::coroutine_handle<> m_innermost;
    Wait m_wait;
    double m_deadline = 0;
    std::uint64_t m_suspendedInFrame = 0;
};

/// Resumes the jobs whose waits are over, oldest job first.
class Scheduler {
public:
    Job& Add(Coroutine coroutine, StopsAt limit);

    void BeginFrame() { ++m_frame; }
    std::uint64_t Frame() const { return m_frame; }
    void ResumeDue();
    void ResumeEndOfFrame();
    void FreeStopped();

private:
    std::vector<std::unique_ptr<Job>> m_jobs;
    std::uint64_t m_frame = 0;
};

}  // namespace Engine
