#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string_view>

namespace engine {
class Animator;
class Text;
}  // namespace engine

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

// True when the animator's current state has this short-name hash and has played at least
// `normalizedEndTime` of itself (1 = once through); false without an animator.
bool IsAnimationCompleteByHash(const engine::Animator* animator, std::int32_t stateNameHash, float normalizedEndTime);

// The answer to a price the player cannot pay: the label turns red, then white, three times,
// 0.1 s each. This one counts game time and runs on the caller's component
// (StartCoroutine(UI_CoBlinkText(label))).
engine::Coroutine UI_CoBlinkText(engine::Text& text);
// The same blinks in unscaled time, so that they go on while an offer pauses the game; they
// run on the timer host. Cancelling (on the main thread) stops them, leaves the label white and
// logs "Blinking was cancelled."; cancel a running blink before starting another on the same
// label.
engine::CoroutineId UI_BlinkTextAsync(std::stop_token cancellation, engine::Text& text);

// A short buzz of the device, when the player's vibration setting is on and the device can;
// true when it buzzed. Nothing in the game calls it yet.
bool Vibrate(std::uint32_t milliseconds);

// Timed callbacks that outlive whoever asked for them: they run on a hidden component of a
// persistent object of their own. Waits count game time, so they halt at time scale 0.
class TimerCommon final : public engine::Component {
public:
    static engine::CoroutineId CallWaitForOneFrame(std::function<void()> action);
    static engine::CoroutineId CallWaitForSeconds(float seconds, std::function<void()> action);
    // Runs a routine on the persistent host.
    static engine::CoroutineId Run(engine::Coroutine routine);

private:
    static TimerCommon& Host();
    static engine::Coroutine AfterOneFrame(std::function<void()> action);
    static engine::Coroutine AfterSeconds(float seconds, std::function<void()> action);
};

}  // namespace UtilsEx
