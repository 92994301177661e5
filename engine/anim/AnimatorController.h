#pragma once

// An animator controller is our own JSON file under content/Animators/ ("Animators/Dust" ->
// content/Animators/Dust.json): the parameters, states and transitions an Animator runs. A
// small one, a hero's attacks and a dust puff's frames:
//
// {
//   "triggers": ["triggerIdle", "triggerGroundAttack_1", "triggerMoveFX"],
//   "floats": {"paramAttackSpeed": 1},
//   "initialState": "idle",
//   "states": [
//     {"name": "idle", "motion": "idle", "loop": true, "behaviours": ["SpineAnimationBehavior"]},
//     {"name": "attack_ground_1", "motion": "attack_ground_1", "speedParameter": "paramAttackSpeed",
//      "behaviours": ["SpineAnimationBehavior"],
//      "transitions": [{"to": "idle", "exitTime": 1}]},
//     {"name": "dust_move",
//      "clip": {"frames": ["Sprites/Effect/Dust/move_0", "Sprites/Effect/Dust/move_1"], "frameRate": 12,
//               "events": [{"frame": 2, "name": "AnimationFinishedTrigger"}]}}
//   ],
//   "anyState": [
//     {"to": "idle", "trigger": "triggerIdle"},
//     {"to": "attack_ground_1", "trigger": "triggerGroundAttack_1"},
//     {"to": "dust_move", "trigger": "triggerMoveFX"}
//   ]
// }
//
// triggers      Parameters that are set, stay set until a transition uses them, and are then cleared.
// floats        Number parameters with their starting values.
// states        "name"; what it stands for: "motion", the skeletal animation of that name on the
//               skeleton of the animator's object or its children (played by a behaviour such
//               as the game's SpineAnimationBehavior; the animator takes its length), or "clip",
//               a frame clip the animator shows on the SpriteRenderer of its object (or of a
//               child); neither: a state of 1 s. "loop" (false), "speed" (1), "speedParameter"
//               (a float that multiplies the speed), "behaviours" (registered names) and
//               "transitions".
// clip          "frames": sprite resource paths; "frameRate" in frames per second (12);
//               "events" at frames, [{frame, name}], heard by the object's
//               AnimationEventReceivers; frame = the number of frames is the clip's end.
// transitions   "to" a state, when "trigger" is set and/or the normalised time has reached
//               "exitTime". "anyState" transitions are tried first, from whatever state, then
//               the current state's, in the order written; one transition per frame.
// initialState  Where the animator starts and where Rebind returns; the first state by default.

#include "engine/anim/Event.h"
#include "engine/render/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StateBehaviourRegistry;

struct FrameClip {
    struct Frame {
        std::string path;
        Sprite sprite;  // once loaded
    };
    std::vector<Frame> frames;
    float frameRate = 12;
    std::vector<Event> events;  // in time order

    float length() const { return static_cast<float>(frames.size()) / frameRate; }
};

struct AnimatorParameter {
    enum class Type { Trigger, Float };
    std::string name;
    std::int32_t hash = 0;
    Type type = Type::Trigger;
    float initialValue = 0;
};

struct AnimatorTransition {
    int to = 0;
    int trigger = -1;  // parameter index; -1: none
    std::optional<float> exitTime;
};

struct AnimatorState {
    std::string name;
    std::int32_t hash = 0;
    std::string motion;
    std::optional<FrameClip> clip;
    bool loop = false;
    float speed = 1;
    int speedParameter = -1;  // parameter index; -1: none
    std::vector<std::string> behaviours;
    std::vector<AnimatorTransition> transitions;
};

// A loaded controller; read-only and shared by every animator that runs it.
struct AnimatorController {
    std::string name;  // its resource path
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    int initialState = 0;

    // Indices, -1 when there is none.
    int FindParameter(std::int32_t hash) const;
    int FindState(std::int32_t hash) const;

    // Reads a controller file's JSON; the behaviours it names must be registered. A mistake
    // throws authored::Mistake saying where it is.
    static AnimatorController Parse(const nlohmann::json& root, std::string name,
                                    const StateBehaviourRegistry& behaviours);
};

}  // namespace engine
