#pragma once

#include "game/autoplay/GatePath.h"
#include "game/autoplay/HazardTiming.h"
#include "game/autoplay/HeroModel.h"
#include "game/autoplay/SeenKeys.h"

#include <vector>

// A search, on the hero's model, for when to press the jump button so that the hero reaches
// the arrival gate soonest: best first over the hero's poses step by step, each step with or
// without a press, guided by the distance left along the path to the gate. A press costs a
// little, so the hero jumps only where jumping helps. When the gate is out of reach within the
// search's budget, the plan goes to the pose nearest to it. Given the room's hazards, it never
// steps the hero onto spikes that will be up when it gets there.
class JumpPlanner {
public:
    struct Step {
        HeroModel::Pose pose;  // after the step
        bool press = false;    // the button is pressed just before the step
    };
    struct Plan {
        std::vector<Step> steps;
        bool reachesGate = false;
    };

    JumpPlanner(const HeroModel& model, const GatePath& path, const HazardTiming* hazards = nullptr)
        : m_model(model), m_path(path), m_hazards(hazards) {}

    // Fills `plan` with the steps from `start` (the hero's pose now); `atOnce`: a press reaches
    // the hero before the next step (else after it).
    void Find(const HeroModel::Pose& start, bool atOnce, Plan& plan);

private:
    struct Node {
        HeroModel::Pose pose;
        int parent;
        float cost;  // the steps taken, and the presses
        bool press;  // the step into this pose was pressed
        int steps;   // physics steps from the start
        bool hurt;   // the hero touches spikes here
    };
    struct Open {
        float priority;
        int node;
        friend bool operator>(const Open& a, const Open& b) { return a.priority > b.priority; }
    };

    // Remembers a pose; false when one much like it was seen before.
    bool Visit(const HeroModel::Pose& pose);
    float Priority(const Node& node) const;
    void Push(const Node& node);

    const HeroModel& m_model;
    const GatePath& m_path;
    const HazardTiming* m_hazards;
    std::vector<Node> m_nodes;
    std::vector<Open> m_open;  // a heap, nearest first
    SeenKeys m_seen;
};
