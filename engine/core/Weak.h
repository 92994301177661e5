#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <memory>

namespace engine {

// A reference to an object (or to an interface a component implements) that reads as
// null once the object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : m_target(target) {
        if (target) {
            if constexpr (std::derived_from<T, Object>)
                m_alive = target->Liveness();
            else
                m_alive = dynamic_cast<const Object&>(*target).Liveness();
        }
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Weak<U>& other) : Weak(other.get()) {}

    T* get() const { return m_alive && *m_alive ? m_target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Weak(); }

    friend bool operator==(const Weak& a, const Weak& b) { return a.get() == b.get(); }
    friend bool operator==(const Weak& a, const T* b) { return a.get() == b; }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

}  // namespace engine
