#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

/// Threads that share out a number of like jobs with the thread that hands them out. They start with the first jobs.
class Workers {
public:
    using Job = std::function<void(std::size_t index, int thread)>;

    /// Besides the thread that calls `Run`.
    explicit Workers(int threads) : m_wanted(threads) {}

    /// With the one that calls `Run`.
    int Threads() const { return m_wanted + 1; }
    /// Calls `job` with every index below `count`, on these threads and this one, and returns once all are done. Each
    /// call is told which thread it is on: 0 for the one that called `Run`.
    void Run(std::size_t count, const Job& job);

private:
    /// Runs jobs of the current round until there are none left to take.
    void TakeJobs(std::unique_lock<std::mutex>& lock, int thread);
    void Work(const std::stop_token& stop, int thread);

    int m_wanted;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    const Job* m_job = nullptr;
    std::size_t m_count = 0, m_next = 0, m_finished = 0;
    std::vector<std::jthread> m_threads;  // last, so that they end first
};

}  // namespace Platform
