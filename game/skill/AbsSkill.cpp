#include "game/skill/AbsSkill.h"

#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/skill/Skill_Comp.h"

CharacterController* AbsSkill::Hero() { return Managers::Game().CharacterController.get(); }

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
