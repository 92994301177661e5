#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

// Hands work from other threads (a service's worker answering) to the main thread: any thread
// may Post, and the engine runs what was posted at the start of the next frame, before that
// frame's input, also while the game is paused at time scale 0.
//
// When work arrives depends on the other threads' timing. A replay makes it the recorded
// frame's: held, the dispatcher runs posted work only where released, and then exactly as many
// pieces as the recorded run did there, waiting for them to be posted.
class MainThreadDispatcher {
public:
    void Post(std::function<void()> work);
    // On the main thread: runs everything posted before this call, in the order it was posted
    // (held: just what was released); returns how many ran. Work posted while it runs waits for
    // the next call.
    std::size_t RunPending();
    // Runs posted work only where Release lets it.
    void Hold() { m_held = true; }
    // The next RunPending runs the first `count` pieces posted, waiting for them up to kMostWait
    // (once a wait was in vain, the replay has gone apart: it waits no more).
    void Release(std::size_t count) { m_released += count; }
    static constexpr double kMostWait = 2;  // seconds

    // The running engine's dispatcher.
    static MainThreadDispatcher& Get();

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::vector<std::function<void()>> m_pending;
    std::vector<std::function<void()>> m_running;  // kept to reuse its storage frame after frame
    bool m_held = false;
    std::size_t m_released = 0;
    bool m_waitedInVain = false;
};

}  // namespace engine
