/*
 * Turns a controller's JSON into an AnimatorController in which names have become indices. Parse
 * starts from an empty controller and ControllerReader fills it in a fixed order: parameters, the
 * names of the states, the states' contents, the anyState transitions and the initial state. Each
 * step looks up only what earlier ones have added. Any mistake throws, so a caller gets either a
 * complete controller or none. FindParameter and FindState serve both this reading and the running
 * Animator.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AuthoredJson.h"
#include "engine/anim/StateBehaviourRegistry.h"
#include "engine/core/StringHash.h"

#include <algorithm>

namespace engine {

using namespace authored;

namespace {

// Frames get their paths only; their sprites stay empty here. Event frames are turned into
// seconds: frame 2 at 12 frames per second becomes about 0.167.
FrameClip ReadClip(const nlohmann::json& node, const std::string& where) {
    CheckKeys(node, {"frames", "frameRate", "events"}, where);
    FrameClip clip;
    for (const auto& frame : ArrayAt(node, "frames", where)) clip.frames.push_back({Read<std::string>(frame, where, "each of \"frames\""), {}});
    if (clip.frames.empty()) Fail(where, "\"frames\" must list at least one sprite");
    // The fallback is the default already held by the new FrameClip, so that number is kept in one
    // place.
    clip.frameRate = Field<float>(node, "frameRate", clip.frameRate, where);
    // Checked before the events are read, as their times, like FrameClip::length, are divided by
    // it.
    if (clip.frameRate <= 0) Fail(where, "\"frameRate\" must be above 0");
    const nlohmann::json& events = ArrayAt(node, "events", where);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string at = where + ": event " + std::to_string(i + 1);
        CheckKeys(events[i], {"frame", "name"}, at);
        const int frame = Required<int>(events[i], "frame", at);
        // The upper bound is inclusive: with two frames, 0, 1 and 2 are accepted, and 2 falls
        // exactly on the clip's end.
        if (frame < 0 || frame > static_cast<int>(clip.frames.size()))
            Fail(at, "\"frame\" must be from 0 to the number of frames (" + std::to_string(clip.frames.size()) + ")");
        clip.events.push_back({Required<std::string>(events[i], "name", at), static_cast<float>(frame) / clip.frameRate});
    }
    // The file may list events in any order, but FrameClip promises time order. The sort is
    // stable, so events on the same frame keep the order in which they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    return clip;
}

// Fills the controller it is given by reference and uses the registry only to check behaviour
// names. Both must outlive the reader, which Parse ensures by using it as a temporary.
class ControllerReader {
public:
    ControllerReader(AnimatorController& c, const StateBehaviourRegistry& behaviours) : m_c(c), m_behaviours(behaviours) {}

    void Read(const nlohmann::json& root) {
        CheckKeys(root, {"triggers", "floats", "states", "anyState", "initialState"}, "");
        // Parameters come before the states, since speedParameter and trigger names are resolved
        // to indices as soon as they are read.
        for (const auto& trigger : ArrayAt(root, "triggers", ""))
            AddParameter(authored::Read<std::string>(trigger, "", "each of \"triggers\""), AnimatorParameter::Type::Trigger, 0);
        for (const auto& [name, value] : ObjectAt(root, "floats", "").items())
            AddParameter(name, AnimatorParameter::Type::Float, authored::Read<float>(value, "", "float " + Quoted(name)));

        const nlohmann::json& states = ArrayAt(root, "states", "");
        if (states.empty()) Fail("", "\"states\" must list at least one state");
        for (const auto& state : states) {  // all names first: transitions may point forward
            const std::string name = Required<std::string>(state, "name", "a state");
            // States are found by hash alone and the first match wins, so a second state with an
            // equal hash could never be reached by name.
            if (m_c.FindState(StringToHash(name)) >= 0) Fail("state " + Quoted(name), "there is another state of that name (or hash)");
            m_c.states.push_back({.name = name, .hash = StringToHash(name)});
        }
        // Both lists have the same order, one entry pushed per JSON state, so index i matches. The
        // vector no longer grows here, which keeps the reference given to ReadState valid.
        for (std::size_t i = 0; i < states.size(); ++i) ReadState(states[i], m_c.states[i]);
        m_c.anyState = ReadTransitions(root, "anyState", "\"anyState\"");
        // When the key is absent the index stays 0, which exists because an empty state list has
        // been refused above.
        if (root.contains("initialState"))
            m_c.initialState = State(Required<std::string>(root, "initialState", ""), "\"initialState\"");
    }

private:
    // Triggers and floats share one list, so a float may not have the name of a trigger either.
    void AddParameter(const std::string& name, AnimatorParameter::Type type, float initial) {
        if (m_c.FindParameter(StringToHash(name)) >= 0)
            Fail("parameter " + Quoted(name), "there is another parameter of that name (or hash)");
        m_c.parameters.push_back({name, StringToHash(name), type, initial});
    }

    // The type must match too: a float named as a transition's trigger is refused here, not left
    // to misbehave when the animator runs.
    int Parameter(const std::string& name, AnimatorParameter::Type type, std::string_view where) {
        const int index = m_c.FindParameter(StringToHash(name));
        if (index < 0 || m_c.parameters[index].type != type)
            Fail(where, std::string("no ") + (type == AnimatorParameter::Type::Trigger ? "trigger" : "float") +
                            " named " + Quoted(name));
        return index;
    }

    int State(const std::string& name, std::string_view where) {
        const int index = m_c.FindState(StringToHash(name));
        if (index < 0) Fail(where, "no state named " + Quoted(name));
        return index;
    }

    // Fills in an entry that already has its name and hash. The `where` text grows with the depth,
    // so a complaint about a clip's event names the state, the clip and the event.
    void ReadState(const nlohmann::json& node, AnimatorState& s) {
        const std::string where = "state " + Quoted(s.name);
        CheckKeys(node, {"name", "motion", "clip", "loop", "speed", "speedParameter", "behaviours", "transitions"}, where);
        s.motion = Field<std::string>(node, "motion", "", where);
        if (node.contains("clip")) {
            if (!s.motion.empty()) Fail(where, "a state plays a \"motion\" or a \"clip\", not both");
            s.clip = ReadClip(node["clip"], where + ": clip");
        }
        s.loop = Field<bool>(node, "loop", false, where);
        s.speed = Field<float>(node, "speed", 1, where);
        if (node.contains("speedParameter"))
            s.speedParameter = Parameter(Required<std::string>(node, "speedParameter", where), AnimatorParameter::Type::Float,
                                         where + ": \"speedParameter\"");
        for (const auto& behaviour : ArrayAt(node, "behaviours", where)) {
            const std::string name = authored::Read<std::string>(behaviour, where, "each of \"behaviours\"");
            // Checked while loading, so a misspelt behaviour stops the controller here. Only the
            // name is stored; each Animator creates its own instances from it.
            if (!m_behaviours.Contains(name)) Fail(where, "no state behaviour is registered as " + Quoted(name));
            s.behaviours.push_back(name);
        }
        s.transitions = ReadTransitions(node, "transitions", where);
    }

    // Used for a state's transitions and for anyState. The order of the file is kept, because
    // TakeTransition takes the first one that fits.
    std::vector<AnimatorTransition> ReadTransitions(const nlohmann::json& node, std::string_view key, const std::string& where) {
        std::vector<AnimatorTransition> read;
        const nlohmann::json& list = ArrayAt(node, key, where);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + ": transition " + std::to_string(i + 1);
            CheckKeys(list[i], {"to", "trigger", "exitTime"}, at);
            AnimatorTransition t{.to = State(Required<std::string>(list[i], "to", at), at)};
            if (list[i].contains("trigger"))
                t.trigger = Parameter(Required<std::string>(list[i], "trigger", at), AnimatorParameter::Type::Trigger, at);
            // Left unset when absent, which differs from 0: unset puts no condition on time, while
            // 0 is a condition that is met at entry.
            if (list[i].contains("exitTime")) {
                t.exitTime = Required<float>(list[i], "exitTime", at);
                if (*t.exitTime < 0) Fail(at, "\"exitTime\" must not be negative");
            }
            // Animator::TakeTransition counts a missing trigger and a missing exitTime as met, so
            // a transition with neither would be taken at the first try.
            if (t.trigger < 0 && !t.exitTime) Fail(at, "a transition needs a \"trigger\" or an \"exitTime\"");
            read.push_back(t);
        }
        return read;
    }

    AnimatorController& m_c;
    const StateBehaviourRegistry& m_behaviours;
};

}  // namespace

// A linear search whose result indexes `parameters` and equally an Animator's values, which are
// built in the same order.
int AnimatorController::FindParameter(std::int32_t hash) const {
    const auto it = std::find_if(parameters.begin(), parameters.end(), [&](const AnimatorParameter& p) { return p.hash == hash; });
    return it == parameters.end() ? -1 : static_cast<int>(it - parameters.begin());
}

int AnimatorController::FindState(std::int32_t hash) const {
    const auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.hash == hash; });
    return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

// The controller is returned by value once it has been read in full; a Mistake thrown on the way
// passes to the caller.
AnimatorController AnimatorController::Parse(const nlohmann::json& root, std::string name,
                                             const StateBehaviourRegistry& behaviours) {
    AnimatorController controller;
    controller.name = std::move(name);
    ControllerReader(controller, behaviours).Read(root);
    return controller;
}

}  // namespace engine
