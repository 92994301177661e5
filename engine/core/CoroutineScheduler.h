#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Weak.h"

#include <vector>

namespace engine {

class Component;
struct Clock;

// Runs every coroutine of the world. Each belongs to a component and is dropped when that
// component dies or its object is deactivated. Frames are only freed between ticks, so a
// coroutine may stop itself or destroy its own object safely.
class CoroutineScheduler {
public:
    explicit CoroutineScheduler(const Clock& clock) : m_clock(clock) {}
    ~CoroutineScheduler();

    CoroutineId Start(Component& owner, Coroutine routine);
    void Stop(CoroutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(CoroutineId id) const;

    // Resumes every coroutine whose wait is over, then frees the finished ones.
    void Tick();
    // Frees the frames of stopped and finished coroutines (not while one is running).
    void FreeFinished();
    void Clear();

private:
    struct Entry {
        CoroutineId id;
        Weak<Component> owner;
        Coroutine::Handle handle;
        bool stopped = false;
    };
    bool IsDue(const Coroutine::Wait& wait) const;
    void Resume(std::size_t index);

    const Clock& m_clock;
    std::vector<Entry> m_entries;
    CoroutineId m_nextId = 1;
    int m_ticking = 0;
};

}  // namespace engine
