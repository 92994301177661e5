/*
 * Hides the barrier until Interact(), which shows it, disables the trigger and toggles the zone
 * that Init() stored.
 */
#include "game/trap/BlockZone_Trigger.h"

void BlockZone_Trigger::Init(BlockZone& blockZone) {
    m_BlockZone = &blockZone;
    blockZone.ShowBlockObject(false);
}

void BlockZone_Trigger::Interact() {
    m_BlockZone->ShowBlockObject(true);
    if (engine::BoxCollider2D* trigger = m_BlockZone->Trigger()) trigger->SetEnabled(false);
    m_BlockZone->Toggle();
}
