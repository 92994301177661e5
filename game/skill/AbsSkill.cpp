#include "game/skill/AbsSkill.h"

#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/skill/Skill_Comp.h"

CharacterController* AbsSkill::Hero() {
    // None outside a game, as when the content check builds a skill's template.
    return Managers::Instance() ? Managers::Game().CharacterController.get() : nullptr;
}

void AbsSkill::TakeCastLock() {
    Skill_Comp::s_IsCastable = false;
    m_HoldsCastLock = true;
}

bool AbsSkill::ReleaseCastLock() {
    if (!m_HoldsCastLock) return false;
    m_HoldsCastLock = false;
    Skill_Comp::s_IsCastable = true;
    return true;
}
