#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

// A local provider's own thread: runs each job once its real-time delay has passed, in the
// order they fall due. Jobs not yet due when it goes away are dropped; it joins its thread.
// One for a provider that answers at once (headless) has no thread: it runs each job at once, on
// the caller's thread, so that the answers reach the main thread's dispatcher in the same
// frames and order in every run of the same presses (which a replay relies on).
class ServiceWorker {
public:
    explicit ServiceWorker(bool atOnce = false);
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    void After(double seconds, std::function<void()> job);

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::multimap<Clock::time_point, std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;  // last: starts once the rest is ready
};

}  // namespace engine
