#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Transform;

// Smooth motion at any frame rate. Game logic and physics move things in fixed steps, while
// frames come at their own rate: a thing drawn where its last step left it would stand still in
// the frames without a step. So each frame draws the things registered here between their
// last two step positions, by the fraction of a step the clock has run past the last one (a
// frame shows the world as it was up to one step ago). A move made between steps, by a scene
// putting something elsewhere, is a jump, not motion: it is drawn where it lands at once.
//
// Only where things are drawn changes (Transform::drawnPosition): the logic keeps reading the
// positions of its own steps. Each transform has one owner that adds and removes it.
class StepPoses {
public:
    void Add(Transform& transform);
    void Remove(Transform& transform);

    // The frame's passes, in this order: before its physics steps, after each step, and once
    // after the steps with the clock's fixedStepFraction.
    void BeforeSteps();
    void AfterStep();
    void Blend(double fraction);

private:
    struct Entry {
        Transform* transform;
        Vec2 previous;  // where the step before the last one left it
        Vec2 current;   // where the last step left it
    };
    // Puts an entry where its transform is now, with nothing to blend.
    static void Settle(Entry& entry);

    std::vector<Entry> m_entries;
};

}  // namespace engine
