#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Animator;

// The animator's current state, as queries and behaviours see it.
struct AnimatorStateInfo {
    std::string_view name;
    std::int32_t shortNameHash = 0;  // StringToHash(name)
    std::string_view motion;         // the skeletal animation it stands for; empty for a frame clip or none
    float length = 1;                // seconds of its motion at speed 1
    float speed = 1;                 // the state's speed times its speed parameter
    bool loop = false;
    // Elapsed time x speed / length: 1 at the end of the first pass, 2 at the end of the second
    // (it goes on past 1 whether the state loops or not).
    float normalizedTime = 0;
};

// Code attached to animator states by name (see AnimatorController.h); the game registers its
// kinds with AnimationAssets::behaviours(). Each animator has its own instances. Enter comes
// on the first frame of the state, Update on each later frame while it lasts, Exit when it
// is left.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
