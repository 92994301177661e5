/*
 * Drives coroutines as a flat list of entries, each holding a raw handle that this class must
 * destroy. Start runs a routine to its first wait, and Tick later resumes those whose wait is
 * over. Stopping only marks an entry; FreeFinished removes it and destroys the frame once no
 * coroutine is running.
 */
#include "engine/core/CoroutineScheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

namespace {
// Accumulated time is not exact in floating point (25 x 0.02 != 0.5).
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

CoroutineScheduler::~CoroutineScheduler() { Clear(); }

CoroutineId CoroutineScheduler::Start(Component& owner, Coroutine routine) {
    const CoroutineId id = m_nextId++;
    // Release hands the frame over to the entry, so the Coroutine parameter no longer destroys it.
    m_entries.push_back({id, Weak<Component>(&owner), routine.Release()});
    Resume(m_entries.size() - 1);
    return id;
}

// The frame stays, since the caller may be that very coroutine. Ids start at 1, so the 0 of a
// refused StartCoroutine matches nothing.
void CoroutineScheduler::Stop(CoroutineId id) {
    for (Entry& e : m_entries)
        if (e.id == id) e.stopped = true;
}

void CoroutineScheduler::StopAll(const Component& owner) {
    for (Entry& e : m_entries)
        if (e.owner.get() == &owner) e.stopped = true;
}

bool CoroutineScheduler::IsRunning(CoroutineId id) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [id](const Entry& e) {
        return e.id == id && !e.stopped && !e.handle.done();
    });
}

bool CoroutineScheduler::IsDue(const Coroutine::Wait& wait) const {
    struct Visitor {
        const Clock& clock;
        bool operator()(std::monostate) const { return true; }
        // A wait begun in frame 7 is due from frame 8, even if Tick meets it again within frame 7.
        bool operator()(const Coroutine::NextFrameWait& w) const { return clock.frameCount > w.afterFrame; }
        bool operator()(const Coroutine::GameTimeWait& w) const { return clock.time + kTimeEpsilon >= w.until; }
        bool operator()(const Coroutine::RealTimeWait& w) const {
            return clock.unscaledTime + kTimeEpsilon >= w.until;
        }
        bool operator()(const Coroutine::ConditionWait& w) const { return w.condition(); }
    };
    return std::visit(Visitor{m_clock}, wait);
}

void CoroutineScheduler::Resume(std::size_t index) {
    // Counts nested resumes, as a coroutine may start another; the destructor lowers the count
    // even when the routine throws.
    struct Ticking {
        int& depth;
        explicit Ticking(int& d) : depth(++d) {}
        ~Ticking() { --depth; }
    } ticking(m_ticking);
    Coroutine::Handle handle = m_entries[index].handle;
    handle.promise().wait = std::monostate{};
    handle.resume();  // may start further coroutines: m_entries can grow, so no references kept
}

void CoroutineScheduler::Tick() {
    // Indexed, with the size read on each pass, because a resumed routine can append entries and
    // move the vector.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        if (e.stopped || e.handle.done()) continue;
        Component* owner = e.owner.get();
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            e.stopped = true;
            continue;
        }
        if (IsDue(e.handle.promise().wait)) Resume(i);
    }
    FreeFinished();
}

void CoroutineScheduler::FreeFinished() {
    // Destroying a frame that is still executing would be undefined behaviour, so the work is left
    // to a later call.
    if (m_ticking) return;
    auto finished = [](const Entry& e) { return e.stopped || e.handle.done() || !e.owner; };
    std::vector<Coroutine::Handle> dead;
    for (const Entry& e : m_entries)
        if (finished(e)) dead.push_back(e.handle);
    // Entries do not destroy their handles, so these had to be collected before the erase.
    std::erase_if(m_entries, finished);
    // Freeing a frame can destroy values that start or stop other coroutines; the list is
    // already consistent by then.
    for (Coroutine::Handle h : dead) h.destroy();
}

void CoroutineScheduler::Clear() {
    for (Entry& e : m_entries) e.stopped = true;
    FreeFinished();
}

}  // namespace engine
