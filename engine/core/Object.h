#pragma once

#include <memory>

namespace engine {

// Base of everything in the world that can be destroyed: game objects and components.
// Its liveness token is shared with every Weak handle, so a handle can tell that its
// target is gone without touching the freed memory.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *m_alive = false; }

    // False from the moment the object is destroyed (the memory is freed at the end of the frame).
    bool IsAlive() const { return *m_alive; }
    const std::shared_ptr<bool>& Liveness() const { return m_alive; }

private:
    friend class World;
    void MarkDestroyed() { *m_alive = false; }

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace engine
