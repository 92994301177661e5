#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

#include <functional>
#include <string_view>

namespace UtilsEx {

template <class T>
T& GetOrAddComponent(engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

// Non-recursive: the direct child with that name. Recursive: the first object of the tree
// (the object itself included) with that name, or the first at all when the name is empty.
engine::GameObject* FindChild(engine::GameObject& object, std::string_view name, bool recursive = false,
                              bool includeInactive = false);

// The same search over the T components of the tree, matched by their object's name.
template <class T>
T* FindChild(engine::GameObject& object, std::string_view name, bool recursive = false, bool includeInactive = false) {
    if (!recursive) {
        for (engine::Transform* child : object.transform.children())
            if (name.empty() || child->gameObject().name == name)
                if (T* found = child->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    for (T* found : object.GetComponentsInChildren<T>(includeInactive))
        if (name.empty() || found->gameObject().name == name) return found;
    return nullptr;
}

// Timed callbacks that outlive whoever asked for them: they run on a hidden component of a
// persistent object of their own. Waits count game time, so they halt at time scale 0.
class TimerCommon final : public engine::Component {
public:
    static engine::CoroutineId CallWaitForOneFrame(std::function<void()> action);
    static engine::CoroutineId CallWaitForSeconds(float seconds, std::function<void()> action);

private:
    static TimerCommon& Host();
    static engine::Coroutine AfterOneFrame(std::function<void()> action);
    static engine::Coroutine AfterSeconds(float seconds, std::function<void()> action);
};

}  // namespace UtilsEx
