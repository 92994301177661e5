/*
 * Keeps the barrier up from the start and polls the monster group each update, toggling the zone
 * once when the group is empty.
 */
#include "game/trap/BlockZone_Condition.h"

#include "engine/core/GameObject.h"

void BlockZone_Condition::Init(BlockZone& blockZone) {
    m_BlockZone = &blockZone;
    blockZone.ShowBlockObject(true);
    if (engine::BoxCollider2D* trigger = blockZone.Trigger()) trigger->SetEnabled(false);
}

void BlockZone_Condition::Interact() {
    m_IsSuccess = true;
    m_BlockZone->Toggle();
}

void BlockZone_Condition::Upate() {
    // Without this latch the group, still empty on the next frame, would toggle the zone again.
    if (m_IsSuccess) return;
    const engine::GameObject* group = m_BlockZone->MonsterGroup();
    if (group && group->transform.childCount() == 0) Interact();
}
