#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from other threads (a service's worker answering) to the main thread: any thread
// may Post, and the engine runs what was posted at the start of the next frame, before that
// frame's input, also while the game is paused at time scale 0.
class MainThreadDispatcher {
public:
    void Post(std::function<void()> work);

    // On the main thread: runs everything posted before this call, in the order it was posted.
    // Work posted while it runs waits for the next call.
    void RunPending();

    // The running engine's dispatcher.
    static MainThreadDispatcher& Get();

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    std::vector<std::function<void()>> m_running;  // kept to reuse its storage frame after frame
};

}  // namespace engine
