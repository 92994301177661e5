#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {

template <class Result, class... Args>
class OwnedCallbacks {
public:
    using Callback = std::function<Result(Args...)>;

    void Add(const Component& owner, Callback callback) {
        Compact();
        m_entries.push_back({&owner, std::move(callback)});
    }
    void Remove(const Component& owner) {
        for (Entry& e : m_entries)
            if (e.owner.get() == &owner) e.owner.reset();
        Compact();
    }
    // The callbacks whose owners live.
    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return bool(e.owner); }));
    }
    bool empty() const { return size() == 0; }
    // Calls every callback whose owner lives, in the order they were added. With a result, gives
    // the result of the last one called (a value-initialised result when none was).
    Result Invoke(Args... args) {
        if constexpr (std::is_void_v<Result>) {
            Each([&](const Callback& callback) { callback(args...); });
        } else {
            Result result{};
            Each([&](const Callback& callback) { result = callback(args...); });
            return result;
        }
    }

private:
    struct Entry {
        Weak<const Component> owner;
        Callback callback;
    };
    template <class Call>
    void Each(Call call) {
        ++m_invoking;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (!m_entries[i].owner) continue;
            const Callback callback = m_entries[i].callback;  // the list may grow while it runs
            call(callback);
        }
        --m_invoking;
        Compact();
    }
    void Compact() {
        if (m_invoking == 0) std::erase_if(m_entries, [](const Entry& e) { return !e.owner; });
    }

    std::vector<Entry> m_entries;
    int m_invoking = 0;
};

}  // namespace detail

// Callbacks registered by components. A listener is dropped when its owner is destroyed or
// removes itself, so a callback never reaches a component that is gone. Callbacks may add and
// remove listeners while they run. `Listeners<A, B>` calls back with (A, B) and no result;
// `Listeners<R(A, B)>` also gives the result of the last callback called.
template <class... Args>
class Listeners : public detail::OwnedCallbacks<void, Args...> {};

template <class Result, class... Args>
class Listeners<Result(Args...)> : public detail::OwnedCallbacks<Result, Args...> {};

}  // namespace engine
