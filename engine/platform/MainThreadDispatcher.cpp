/*
 * Collects work under a lock and moves it to a second list that runs with the lock released, so
 * work may itself Post without a deadlock. What it posts lands in the first list and waits for the
 * next call.
 */
#include "engine/platform/MainThreadDispatcher.h"

#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace engine {

void MainThreadDispatcher::Post(std::function<void()> work) {
    {
        const std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(work));
    }
    m_posted.notify_one();
}

std::size_t MainThreadDispatcher::RunPending() {
    {
        std::unique_lock lock(m_mutex);
        if (!m_held) {
            m_running.swap(m_pending);
        } else if (m_released > 0) {
            const auto arrived = [&] { return m_pending.size() >= m_released; };
            if (!m_waitedInVain && !m_posted.wait_for(lock, std::chrono::duration<double>(kMostWait), arrived))
                m_waitedInVain = true;
            // After a vain wait fewer may be there: with 3 released and 2 posted, 2 run, and the
            // third is not owed later, as the count returns to 0.
            const auto count = static_cast<std::ptrdiff_t>(std::min(m_released, m_pending.size()));
            std::move(m_pending.begin(), m_pending.begin() + count, std::back_inserter(m_running));
            m_pending.erase(m_pending.begin(), m_pending.begin() + count);
            m_released = 0;
        }
    }
    const std::size_t ran = m_running.size();
    for (std::function<void()>& work : m_running) work();
    m_running.clear();
    return ran;
}

MainThreadDispatcher& MainThreadDispatcher::Get() { return Engine::Current().dispatcher(); }

}  // namespace engine
