/*
 * Keeps two world xy positions per registered transform and turns their difference into the offset
 * that Transform::drawnOffset reads. Entries hold plain pointers, so a transform must be removed
 * here before its memory goes.
 */
#include "engine/core/StepPoses.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void StepPoses::Add(Transform& transform) {
    if (std::ranges::any_of(m_entries, [&](const Entry& e) { return e.transform == &transform; })) return;
    Entry& entry = m_entries.emplace_back(Entry{&transform, {}, {}});
    Settle(entry);
    transform.m_drawnBetweenSteps = true;
}

void StepPoses::Remove(Transform& transform) {
    if (std::erase_if(m_entries, [&](const Entry& e) { return e.transform == &transform; }) == 0) return;
    transform.m_drawnBetweenSteps = false;
    transform.m_drawnOffset = {};
}

void StepPoses::Settle(Entry& entry) {
    entry.previous = entry.current = entry.transform->position().xy();
    entry.transform->m_drawnOffset = {};
}

void StepPoses::BeforeSteps() {
    for (Entry& entry : m_entries)
        if (entry.transform->position().xy() != entry.current) Settle(entry);
}

void StepPoses::AfterStep() {
    for (Entry& entry : m_entries) {
        entry.previous = entry.current;
        entry.current = entry.transform->position().xy();
    }
}

// From previous x 0 to current x 4 at fraction 0.25, the offset is (0 - 4) * 0.75 = -3, so the
// thing is drawn at x 1.
void StepPoses::Blend(double fraction) {
    const float behind = 1 - static_cast<float>(fraction);
    for (Entry& entry : m_entries) entry.transform->m_drawnOffset = (entry.previous - entry.current) * behind;
}

}  // namespace engine
