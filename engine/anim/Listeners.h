#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

// Callbacks registered by components. A listener is dropped when its owner is destroyed or
// removes itself, so a callback never reaches a component that is gone. Callbacks may add and
// remove listeners while they run.
template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const Component& owner, Callback callback) {
        Compact();
        m_entries.push_back({&owner, std::move(callback)});
    }
    void Remove(const Component& owner) {
        for (Entry& e : m_entries)
            if (e.owner.get() == &owner) e.owner.reset();
        Compact();
    }
    void Invoke(Args... args) {
        ++m_invoking;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (!m_entries[i].owner) continue;
            const Callback callback = m_entries[i].callback;  // the list may grow while it runs
            callback(args...);
        }
        --m_invoking;
        Compact();
    }

private:
    struct Entry {
        Weak<const Component> owner;
        Callback callback;
    };
    void Compact() {
        if (m_invoking == 0) std::erase_if(m_entries, [](const Entry& e) { return !e.owner; });
    }

    std::vector<Entry> m_entries;
    int m_invoking = 0;
};

}  // namespace engine
