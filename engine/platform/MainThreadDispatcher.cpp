#include "engine/platform/MainThreadDispatcher.h"

#include "engine/Engine.h"

namespace engine {

void MainThreadDispatcher::Post(std::function<void()> work) {
    const std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(work));
}

void MainThreadDispatcher::RunPending() {
    {
        const std::lock_guard lock(m_mutex);
        if (m_pending.empty()) return;
        m_running.swap(m_pending);
    }
    for (std::function<void()>& work : m_running) work();
    m_running.clear();
}

MainThreadDispatcher& MainThreadDispatcher::Get() { return Engine::Current().dispatcher(); }

}  // namespace engine
