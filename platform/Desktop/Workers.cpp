/*
 * A round is one set of counters under the mutex: callers and workers alike claim the next index
 * while holding it, and let go only while the job runs.
 */
#include "platform/Desktop/Workers.h"

namespace Platform {

void Workers::Run(std::size_t count, const Job& job) {
    if (count == 0) return;
    std::unique_lock lock(m_mutex);
    // A round of one job starts no threads.
    if (count > 1 && m_threads.empty()) {
        for (int thread = 1; thread <= m_wanted; ++thread) {
            m_threads.emplace_back([this, thread](const std::stop_token& stop) { Work(stop, thread); });
        }
    }
    m_job = &job;
    m_count = count;
    m_next = m_finished = 0;
    m_wake.notify_all();
    TakeJobs(lock, 0);
    // All indexes are taken by now, but other threads may still be running theirs: `job` belongs
    // to the caller and must outlive them.
    m_done.wait(lock, [this] { return m_finished == m_count; });
    m_job = nullptr;
}

void Workers::TakeJobs(std::unique_lock<std::mutex>& lock, int thread) {
    while (m_job && m_next < m_count) {
        const std::size_t index = m_next++;
        const auto& job = *m_job;
        lock.unlock();
        job(index, thread);
        lock.lock();
        if (++m_finished == m_count) m_done.notify_all();
    }
}

void Workers::Work(const std::stop_token& stop, int thread) {
    std::unique_lock lock(m_mutex);
    while (m_wake.wait(lock, stop, [this] { return m_job && m_next < m_count; })) TakeJobs(lock, thread);
}

}  // namespace Platform
