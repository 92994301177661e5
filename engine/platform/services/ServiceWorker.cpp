/*
 * Keeps jobs sorted by due time under one mutex, while the thread sleeps until the earliest is due
 * or a notification comes.
 */
#include "engine/platform/services/ServiceWorker.h"

namespace engine {

ServiceWorker::ServiceWorker(bool atOnce) {
    if (!atOnce) m_thread = std::thread([this] { Run(); });
}

ServiceWorker::~ServiceWorker() {
    if (!m_thread.joinable()) return;
    {
        const std::lock_guard lock(m_mutex);
        // Set under the mutex, so that Run cannot miss it between its test and its wait.
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ServiceWorker::After(double seconds, std::function<void()> job) {
    if (!m_thread.joinable()) return job();
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.emplace(due, std::move(job));
    }
    m_wake.notify_one();
}

void ServiceWorker::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_jobs.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto first = m_jobs.begin();
        if (first->first > Clock::now()) {
            // An earlier job added meanwhile wakes this wait, and the loop then looks at the new
            // first one.
            m_wake.wait_until(lock, first->first);
            continue;
        }
        std::function<void()> job = std::move(first->second);
        m_jobs.erase(first);
        // Unlocked while the job runs, so that it may call After itself.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
